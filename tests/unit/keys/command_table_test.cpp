#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "keys/command-table.h"

namespace {

// Every row is found by its own name, so no two rows share one and the
// lookup that key files and execute-command use reaches each of them.
TEST(CommandTable, EveryRowIsFoundByItsName)
{
  for (int n = 0; function_doc_array[n].func_name; n++) {
    EXPECT_EQ(named_function(function_doc_array[n].func_name), &function_doc_array[n])
        << function_doc_array[n].func_name;
    EXPECT_NE(function_doc_array[n].func, nullptr) << n;
    ASSERT_NE(function_doc_array[n].doc, nullptr) << n;
    EXPECT_NE(function_doc_array[n].doc[0], '\0') << function_doc_array[n].func_name;
  }
}

// Help turns each \[NAME] of a text into the keys of command NAME, so a
// misspelt name would show as a command that does not exist.
TEST(CommandTable, DocumentationNamesOnlyCommandsThatExist)
{
  int references = 0;
  for (int n = 0; function_doc_array[n].func_name; n++) {
    const char *doc = function_doc_array[n].doc;
    for (const char *p = strstr(doc, "\\["); p; p = strstr(p + 2, "\\[")) {
      const char *end = strchr(p, ']');
      ASSERT_NE(end, nullptr) << function_doc_array[n].func_name;
      std::string name(p + 2, end);
      EXPECT_NE(named_function(name.c_str()), nullptr)
          << function_doc_array[n].func_name << " names " << name;
      references++;
    }
  }
  EXPECT_GT(references, 0);
}

TEST(NamedFunction, ExactNamesOnly)
{
  struct Case {
    const char *name;
    int row;  // -1: none
  } cases[] = {
      {"quit", 69}, {"next-line", 0},   {"set-variable", 112}, {"Next-Line", -1},
      {"", -1},     {"next-line ", -1}, {"invalid", -1},
  };
  for (const Case &c : cases) {
    InfoCommand *cmd = named_function(c.name);
    if (c.row < 0)
      EXPECT_EQ(cmd, nullptr) << c.name;
    else
      EXPECT_EQ(cmd, &function_doc_array[c.row]) << c.name;
  }
  EXPECT_STREQ(function_name(InfoCmd(info_quit)), "quit");
}

}  // namespace
