/*
 * A table of paths checks that directory_of gives "." for a bare name and "/" for a file in the
 * root, and that hidden_temp_template puts a dot before the last component, even one that already
 * begins with a dot.
 */
#include <gtest/gtest.h>

#include <string>

#include "pathname.h"

namespace {

struct PathCase {
  const char *name;
  const char *directory;
  const char *temp;  // the hidden temporary file's template
};

TEST(Pathname, DirectoryAndHiddenTemporaryFile)
{
  const PathCase cases[] = {
      {"dir", ".", ".dir.XXXXXX"},
      {"info/dir", "info", "info/.dir.XXXXXX"},
      {"/usr/share/info/dir", "/usr/share/info", "/usr/share/info/.dir.XXXXXX"},
      {"/dir", "/", "/.dir.XXXXXX"},
      {"/home/user/.info", "/home/user", "/home/user/..info.XXXXXX"},
      {"a/b/keys", "a/b", "a/b/.keys.XXXXXX"},
  };
  for (const PathCase &c : cases) {
    EXPECT_EQ(directory_of(c.name), c.directory) << c.name;
    EXPECT_EQ(hidden_temp_template(c.name), c.temp) << c.name;
  }
}

}  // namespace
