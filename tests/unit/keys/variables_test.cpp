#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "keys/variables.h"

namespace {

TEST(InfoVariables, ThirteenRowsInOrder)
{
  const char *names[] = {
      "automatic-footnotes", "automatic-tiling",        "visible-bell",     "errors-ring-bell",
      "gc-compressed-files", "show-index-match",        "scroll-behaviour", "scroll-behavior",
      "scroll-step",         "cursor-movement-scrolls", "ISO-Latin",        "scroll-last-node",
      "min-search-length",
  };
  int n = 0;
  for (; info_variables[n].name; n++) {
    ASSERT_LT(n, 13);
    EXPECT_STREQ(info_variables[n].name, names[n]);
    EXPECT_NE(info_variables[n].value, nullptr);
  }
  EXPECT_EQ(n, 13);
  EXPECT_EQ(info_variables[6].value, info_variables[7].value);
}

int *
value_of(const char *name)
{
  for (VARIABLE_ALIST *v = info_variables; v->name; v++)
    if (strcmp(v->name, name) == 0)
      return v->value;
  return nullptr;
}

TEST(SetVariableToValue, ChoicesIntegersAndIgnoredValues)
{
  struct Case {
    const char *name;
    const char *value;
    const char *read;
    int before, after;
  } cases[] = {
      {"errors-ring-bell", "On", "errors-ring-bell", 0, 1},
      {"errors-ring-bell", "on", "errors-ring-bell", 0, 0},
      {"errors-ring-bell", "", "errors-ring-bell", 1, 1},
      {"scroll-behavior", "Page Only", "scroll-behaviour", 0, 2},
      {"scroll-behaviour", "Next Only", "scroll-behavior", 0, 1},
      {"scroll-last-node", "Top", "scroll-last-node", 0, 2},
      {"scroll-step", "12", "scroll-step", 1, 12},
      {"scroll-step", "abc", "scroll-step", 5, 0},
      {"scroll-step", "", "scroll-step", 5, 5},
      {"scroll-step", "99999999999", "scroll-step", 5, INT_MAX},
      {"min-search-length", "-2", "min-search-length", 1, -2},
      {"Scroll-Step", "3", "scroll-step", 1, 1},
  };
  for (const Case &c : cases) {
    int *value = value_of(c.read);
    ASSERT_NE(value, nullptr);
    int saved = *value;
    *value = c.before;
    set_variable_to_value(c.name, c.value);
    EXPECT_EQ(*value, c.after) << c.name << "=" << c.value;
    *value = saved;
  }
  set_variable_to_value("no-such-variable", "1");
}

}  // namespace
