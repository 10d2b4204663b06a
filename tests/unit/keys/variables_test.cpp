#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "keys/variables.h"

namespace {

// Each row is set through its own name: a second row of one name, or a
// row over no int, would leave a setting in key files that does nothing.
TEST(InfoVariables, EachRowIsSetThroughItsOwnName)
{
  std::set<std::string> names;
  for (VARIABLE_ALIST *v = info_variables; v->name; v++) {
    EXPECT_TRUE(names.insert(v->name).second) << "duplicate " << v->name;
    ASSERT_NE(v->value, nullptr) << v->name;
    EXPECT_NE(v->doc, nullptr) << v->name;
    int saved = *v->value;
    *v->value = 0;
    // The last choice, or a number, differs from 0 for every row.
    int last = v->choices ? variable_choice_count(v) - 1 : 7;
    ASSERT_GT(last, 0) << v->name;
    set_variable_to_value(v->name, v->choices ? v->choices[last] : "7");
    EXPECT_EQ(*v->value, last) << v->name;
    *v->value = saved;
  }
  // The two spellings of one setting share its value.
  int *british = nullptr, *american = nullptr;
  for (VARIABLE_ALIST *v = info_variables; v->name; v++) {
    if (strcmp(v->name, "scroll-behaviour") == 0)
      british = v->value;
    if (strcmp(v->name, "scroll-behavior") == 0)
      american = v->value;
  }
  EXPECT_NE(british, nullptr);
  EXPECT_EQ(british, american);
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
