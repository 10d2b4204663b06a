#include <gtest/gtest.h>

#include "keys/command-table.h"

namespace {

// Every row is found by its own name, so no two rows share one and the
// lookup that key files and execute-command use reaches each of them.
TEST(CommandTable, EveryRowIsFoundByItsName)
{
  int n = 0;
  for (; function_doc_array[n].func_name; n++) {
    EXPECT_EQ(named_function(function_doc_array[n].func_name), &function_doc_array[n])
        << function_doc_array[n].func_name;
    EXPECT_NE(function_doc_array[n].func, nullptr) << n;
    EXPECT_NE(function_doc_array[n].doc, nullptr) << n;
  }
  EXPECT_EQ(n, 113);
  EXPECT_EQ(function_doc_array[113].func, nullptr);
  EXPECT_EQ(function_doc_array[113].doc, nullptr);
}

TEST(CommandTable, DocumentationTexts)
{
  struct Case {
    int row;
    const char *doc;
  } cases[] = {
      {0, "Move down to the next line"},
      {40, "Select the last item in this node's menu"},
      {50, "Select the node `Top' in this file"},
      {55, "Pipe the contents of this node through INFO_PRINT_COMMAND"},
      {73, "Internally used by \\[universal-argument]"},
      {98, "Visit Info node `(info)Help'"},
      {105, "Go to the next matching index item from the last `\\[index-search]' "
            "command"},
      {112, "Set the value of an Info variable"},
  };
  for (const Case &c : cases)
    EXPECT_STREQ(function_doc_array[c.row].doc, c.doc) << c.row;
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
