/*
 * Runs munge_old_style_debian_options over a table of argument lists and checks its three results:
 * 1 with a rewritten list, 0 when the arguments are left as they are, -1 when a --section lacks
 * its arguments. In the rewriting cases the first "--section R T" becomes --regex=R, --section=T
 * and --add-once, while a second --section is passed through.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "dirkeeper/options.h"

namespace {

struct MungeCase {
  std::vector<std::string> args;
  int result;
  std::vector<std::string> expect;  // when the result is 1
};

TEST(MungeOldStyleOptions, Triples)
{
  // The first two cases differ in the fourth argument alone: naming this fixture there turns the
  // result from 1 into 0.
  const std::string readable = TEST_SOURCE_DIR "/fixtures/dirkeeper/foo.info";
  const MungeCase cases[] = {
      {{"dirkeeper", "--section", "Texts", "foo.nowhere", "dir"},
       1,
       {"dirkeeper", "--regex=Texts", "--section=foo.nowhere", "--add-once", "dir"}},
      {{"dirkeeper", "--section", "Texts", readable, "dir"}, 0, {}},
      {{"dirkeeper", "--section", "R", "T", "--section", "R2", "-x", "a"},
       1,
       {"dirkeeper", "--regex=R", "--section=T", "--add-once", "--section", "R2", "-x", "a"}},
      {{"dirkeeper", "--section", "R", "T", "--section", "R2"}, -1, {}},
      {{"dirkeeper", "--section=Texts", "foo", "dir"}, 0, {}},
      {{"dirkeeper", "--section", "R"}, -1, {}},
  };
  for (const MungeCase &c : cases) {
    std::vector<char *> argv;
    for (const std::string &a : c.args)
      argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int new_argc = 0;
    char **new_argv = nullptr;
    int result = munge_old_style_debian_options(static_cast<int>(c.args.size()), argv.data(),
                                                &new_argc, &new_argv);
    EXPECT_EQ(result, c.result) << c.args[1] << " " << c.args.size();
    if (result != 1) {
      EXPECT_EQ(new_argv, nullptr);
      continue;
    }
    std::vector<std::string> got(new_argv, new_argv + new_argc);
    EXPECT_EQ(got, c.expect);
    EXPECT_EQ(new_argv[new_argc], nullptr);
    // The strings and the array that holds them are separate allocations, both owned by the
    // caller.
    for (int i = 0; i < new_argc; i++)
      free(new_argv[i]);
    free(new_argv);
  }
}

}  // namespace
