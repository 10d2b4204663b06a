/*
 * Checks two string helpers, one that cuts a comma-separated list into node names and one that
 * derives a program name from a file name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commands/menupath.h"

namespace {

// Splits a writable copy and copies the names out before that buffer goes; only the array itself
// is freed.
std::vector<std::string>
split(const char *text)
{
  std::string copy = text;
  char **names = split_list_of_nodenames(&copy[0]);
  std::vector<std::string> out;
  for (char **n = names; *n; n++)
    out.push_back(*n);
  free(names);
  return out;
}

TEST(SplitListOfNodenames, CommasSeparateExceptAtTheStartOfAName)
{
  // In "a,,b" the first comma ends "a" and the second opens the next name, so it stays: ",b".
  // Blanks after a comma are kept too.
  struct Case {
    const char *text;
    std::vector<std::string> names;
  } cases[] = {
      {"quillon", {"quillon"}},
      {"quillon, buffers", {"quillon", " buffers"}},
      {"a,,b", {"a", ",b"}},
      {",a,b", {",a", "b"}},
      {"", {""}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(split(c.text), c.names) << c.text;
}

TEST(ProgramNameFromFileName, StopsAtInfoSuffixOrNumberedDot)
{
  struct Case {
    const char *file;
    const char *program;
  } cases[] = {
      {"frob.info.gz", "frob"}, {"frob.info-2", "frob"},
      {"frob.1", "frob"},       {"/usr/share/info/frob.inf", "frob"},
      {"frob", "frob"},         {"frob.tar", "frob.tar"},
      {".info", ".info"},       {"a.b.info", "a.b"},
  };
  for (const Case &c : cases) {
    char *name = program_name_from_file_name(c.file);
    EXPECT_STREQ(name, c.program) << c.file;
    free(name);
  }
}

}  // namespace
