/*
 * Checks how file_replacement creates a new file: begin_new opens a hidden temporary file in the
 * target's directory, write fills it and commit gives it the final name. An object destroyed
 * without a commit takes its temporary file with it. The tests list the scratch directory to see
 * that no stray file is left.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "dirkeeper/replace.h"
#include "support/files.h"

namespace {

// The names come in the order readdir gives, which is unspecified; a directory that cannot be
// opened yields an empty list.
std::vector<std::string>
entries_of(const std::string &dir)
{
  std::vector<std::string> names;
  DIR *d = opendir(dir.c_str());
  while (struct dirent *e = d ? readdir(d) : nullptr)
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
      names.push_back(e->d_name);
  if (d)
    closedir(d);
  return names;
}

TEST(NewFile, AppearsWholeWithTheUmaskMode)
{
  scratch_dir dir;
  // With this mask the usual creation mode 0666 becomes 0666 & ~027 = 0640, the mode expected
  // below.
  mode_t old_mask = umask(027);
  file_replacement out;
  std::string error;
  ASSERT_TRUE(out.begin_new(dir / "dir", &error)) << error;
  ASSERT_TRUE(out.write("text\n", 5, &error)) << error;
  // Until the commit only the hidden temporary file exists.
  std::vector<std::string> during = entries_of(dir.path);
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0].rfind(".dir.", 0), 0u) << during[0];
  ASSERT_TRUE(out.commit(&error)) << error;
  umask(old_mask);

  EXPECT_EQ(slurp(dir / "dir"), "text\n");
  struct stat st;
  ASSERT_EQ(stat((dir / "dir").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entries_of(dir.path), std::vector<std::string>{"dir"});
}

TEST(NewFile, OneThatAppearedMeanwhileIsKept)
{
  scratch_dir dir;
  file_replacement out;
  std::string error;
  ASSERT_TRUE(out.begin_new(dir / "dir", &error)) << error;
  ASSERT_TRUE(out.write("template\n", 9, &error)) << error;
  // The target turns up between begin_new and commit. The commit must still report success, but
  // keep the other content and drop its own temporary file.
  dir.write("dir", "someone else's\n");
  EXPECT_TRUE(out.commit(&error)) << error;
  EXPECT_EQ(slurp(dir / "dir"), "someone else's\n");
  EXPECT_EQ(entries_of(dir.path), std::vector<std::string>{"dir"});
}

TEST(NewFile, DiscardedLeavesNothing)
{
  scratch_dir dir;
  {
    // The inner block ends the object's life before the directory is listed.
    file_replacement out;
    std::string error;
    ASSERT_TRUE(out.begin_new(dir / "dir", &error)) << error;
    ASSERT_TRUE(out.write("text\n", 5, &error)) << error;
  }
  EXPECT_TRUE(entries_of(dir.path).empty());

  file_replacement out;
  std::string error;
  EXPECT_FALSE(out.begin_new(dir / "missing/dir", &error));
  EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
