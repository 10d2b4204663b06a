/*
 * Checks how the fields of a raw index line are found. find_field returns a start and a length for
 * the key (field 0), the page (field 1) or the whole line without leading blanks (field 2);
 * find_braced_group skips a number of groups and tells whether another one opens after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "entrysort/fields.h"

namespace {

struct FieldCase {
  const char *line;
  int field;
  const char *expected;
};

class FindField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FindField, LocatesTheField)
{
  std::string line(GetParam().line);
  long length = -1;
  const char *start = find_field(&keyfields[GetParam().field], line.c_str(), &length);
  EXPECT_EQ(std::string(start, length), GetParam().expected);
}

// Nested braces are counted, so {a{b}c} is one group, and an unclosed group runs to the end of the
// line. A missing field has length 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FindField,
    ::testing::Values(FieldCase{"\\entry {key}{12}{text}", 0, "key"},
                      FieldCase{"\\entry {key}{12}{text}", 1, "12"},
                      FieldCase{"\\entry {key}{12}{text}\nnext", 2, "\\entry {key}{12}{text}"},
                      FieldCase{"\\entry {a{b}c}{3}{x}", 0, "a{b}c"},
                      FieldCase{"\\entry {a{b}c}{3}{x}", 1, "3"},
                      FieldCase{"\\entry {a\\}b}{3}", 0, "a\\"},  // no escapes in groups
                      FieldCase{"\\entry {open", 0, "open"},
                      FieldCase{"\\entry {a}\n{5}", 1, ""},  // a newline ends the search
                      FieldCase{"\\entry {a}", 1, ""}, FieldCase{"\\entry\n{a}", 0, ""},
                      FieldCase{"  \\entry {a}", 2, "\\entry {a}"}));

struct GroupCase {
  const char *line;
  int words;
  bool found;
  const char *rest;
};

class FindGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FindGroup, TellsWhetherTheGroupExists)
{
  // Starts as the opposite of the expected value, so the test fails if the function leaves it
  // unset.
  bool found = !GetParam().found;
  const char *p = find_braced_group(GetParam().line, GetParam().words, &found);
  EXPECT_EQ(found, GetParam().found);
  EXPECT_STREQ(p, GetParam().rest);
}

// The rest is empty both for a missing group and for one that opens at the very end; found alone
// tells them apart.
INSTANTIATE_TEST_SUITE_P(Table, FindGroup,
                         ::testing::Values(GroupCase{"\\e {a}{1}{p}{s}", 3, true, "s}"},
                                           GroupCase{"\\e {a}{1}{p}{}", 3, true, "}"},
                                           GroupCase{"\\e {a}{1}{p}", 3, false, ""},
                                           GroupCase{"\\e {a}{1}{", 3, false, ""},
                                           GroupCase{"\\e {a}{1}{p}{", 3, true, ""}));

}  // namespace
