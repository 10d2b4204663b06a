/*
 * Checks manpage_spec_acceptable against a table of accepted and refused page specifications,
 * naming the specification when a case fails.
 */
#include <gtest/gtest.h>

#include "man.h"

namespace {

TEST(ManpageSpecAcceptable, RefusesWhatCouldBecomeAnOptionOrBreakAHeader)
{
  // A section left open, as in "ls(1", is accepted, while an empty one is refused.
  struct Case {
    const char *spec;
    bool ok;
  } cases[] = {
    {"ls", true},          {"printf(3)", true},   {"git-log(1)", true},
    {"foo(3posix)", true}, {"-x", false},         {"", false},
    {"(3)", false},        {"ls()", false},       {"ls(-1)", false},
    {"ls(1 )", false},     {"ls(1;x)", false},    {"a,b", false},
    {"a. b", false},       {"a.b", true},         {"a\nb", false},
    {"a\tb", false},       {"a\x7f", false},      {"ls(1", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(manpage_spec_acceptable(c.spec), c.ok) << c.spec;
}

}  // namespace
