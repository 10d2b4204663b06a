/*
 * Checks that the directory part of a file name is put in front of the search path, and that a
 * name without a directory leaves the path alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "options.h"
#include "store/infopath.h"

namespace {

TEST(AddFileDirectoryToPath, PutsTheDirectoryPartInFront)
{
  const struct {
    const char *filename;
    const char *expect;  // the path afterwards, starting from "X"
  } cases[] = {
      {"a/b/c.info", "a/b:X"},
      {"./foo.info", ".:X"},
      {"c.info", "X"},
      {"/c.info", ":X"},  // the root gives the empty directory
  };
  for (const auto &c : cases) {
    // The path is global, so it is emptied and set to "X" again for each case.
    free(infopath);
    infopath = nullptr;
    infopath_size = 0;
    info_add_path("X", PATH_PREPEND);
    std::string name = c.filename;
    add_file_directory_to_path(&name[0]);
    EXPECT_STREQ(infopath, c.expect) << c.filename;
    EXPECT_EQ(name, c.filename) << "the argument must stay as it was";
  }
}

}  // namespace
