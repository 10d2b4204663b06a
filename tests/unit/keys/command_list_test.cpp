#include "keys/command-list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(FunctionKeyArray, HoldsEveryCommandOnceInActionOrder)
{
  std::set<std::string> seen;
  int n = 0;
  for (; function_key_array[n].name; n++) {
    EXPECT_EQ(function_key_array[n].code, n) << function_key_array[n].name;
    EXPECT_TRUE(seen.insert(function_key_array[n].name).second)
        << "duplicate " << function_key_array[n].name;
  }
  EXPECT_EQ(n, 113);
}

struct RowCase {
  int row;
  const char *name;
};

TEST(FunctionKeyArray, RowsThatOthersUseByIdentity)
{
  const RowCase cases[] = {
      {0, "next-line"},
      {35, "next-node"},
      {69, "quit"},
      {70, "do-lowercase-version"},
      {71, "add-digit-to-numeric-arg"},
      {74, "echo-area-forward"},
      {85, "echo-area-insert"},
      {96, "echo-area-scroll-completions-window"},
      {102, "execute-command"},
      {104, "index-search"},
      {112, "set-variable"},
  };
  for (const RowCase &c : cases)
    EXPECT_STREQ(function_key_array[c.row].name, c.name) << c.row;
  EXPECT_EQ(A_info_quit, 69);
  EXPECT_EQ(A_info_execute_command, 102);
}

}  // namespace
