/*
 * Checks that a compression program is recognised from the first 13 bytes of a file, and that a
 * name is resolved to the file that has to be rewritten. The first test works on headers built in
 * memory, the second on real files and symbolic links in a scratch directory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "dirkeeper/compress.h"
#include "support/files.h"

namespace {

struct HeaderCase {
  const char *bytes;  // the first bytes; the rest of the 13 are FILL
  // The length is given and not measured, because some of the byte strings contain null bytes.
  size_t length;
  unsigned char fill;
  const char *program;  // null: plain text
};

TEST(CompressionProgram, RecognisedByContent)
{
  const HeaderCase cases[] = {
      {"\x1f\x8b", 2, 'a', "gzip"},
      {"\xfd"
       "7zXZ\0",
       6, 'a', "xz"},
      {"\xfd"
       "7zXZ\1",
       6, 'a', nullptr},
      {"BZh", 3, 'a', "bzip2"},
      {"BZ0", 3, 'a', "bzip"},
      {"LZIP\x01", 5, 'a', "lzip"},
      {"LZIP\x02", 5, 'a', nullptr},
      {"plain tex", 9, '\0', "lzma"},       // bytes 9 to 12 are zero
      {"\x5d\0\0\x80\0", 5, 0xff, "lzma"},  // bytes 5 to 12 are 0xFF
      {"\xff"
       "LZMA\0",
       6, 'a', "lzma"},
      {"This is the ", 12, 'f', nullptr},
      {"\x1f\x8a", 2, 'a', nullptr},
  };
  for (const HeaderCase &c : cases) {
    unsigned char header[13];
    memset(header, c.fill, sizeof header);
    memcpy(header, c.bytes, c.length);
    const char *got = compression_program_for(header);
    EXPECT_STREQ(got ? got : "(none)", c.program ? c.program : "(none)")
        << "header starting " << std::string(c.bytes, c.length);
  }
}

std::string
real_path(const std::string &name)
{
  char buf[PATH_MAX];
  // A failed lookup gives a text that matches no path, so it shows up in the comparison with the
  // name in it.
  return realpath(name.c_str(), buf) ? buf : "(unresolved " + name + ")";
}

TEST(FileToReplace, TheFirstNameThatOpensThroughItsLinks)
{
  scratch_dir dir;
  ASSERT_EQ(mkdir((dir / "real").c_str(), 0777), 0);
  ASSERT_EQ(mkdir((dir / "other").c_str(), 0777), 0);
  dir.write("real/dir", "text");
  dir.write("real/dir.gz", "text");
  dir.write("real/only.gz", "text");
  // A relative link target counts from the directory that holds the link, here other.
  ASSERT_EQ(symlink("../real/dir", (dir / "other/dir").c_str()), 0);
  ASSERT_EQ(symlink("../real/only.gz", (dir / "other/only.gz").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (dir / "other/dangling").c_str()), 0);

  // real has both dir and dir.gz; the plain name wins over the one with a suffix.
  EXPECT_EQ(file_to_replace((dir / "other/dir").c_str()), real_path(dir / "real/dir"));
  EXPECT_EQ(file_to_replace((dir / "real/dir").c_str()), real_path(dir / "real/dir"));
  // No plain "only" exists, so the name with .gz is taken and its link followed.
  EXPECT_EQ(file_to_replace((dir / "other/only").c_str()), real_path(dir / "real/only.gz"));
  // A file still to be made is made under the name as given.
  EXPECT_EQ(file_to_replace((dir / "other/new").c_str()), dir / "other/new");
  // A dangling link does not open, so the name comes back as given and not as the link's target.
  EXPECT_EQ(file_to_replace((dir / "other/dangling").c_str()), dir / "other/dangling");
}

}  // namespace
