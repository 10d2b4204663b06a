/*
 * Checks how a menu entry is split into name and description, laid out in columns and completed
 * where parts are missing. split_entry joins the description into one line, the form in which
 * format_entry takes it and wraps it again. The completion functions walk a whole chain of entries
 * and use flags in each to decide what to fill in.
 */
#include <gtest/gtest.h>

#include <string>

#include "dirkeeper/layout.h"

namespace {

// The name ends at the period after the closing parenthesis, so the dots in foo.bar do not cut it.
// Continuation lines lose their indentation and are joined with one blank, or two after a period,
// and none is added where the line already ends in one. A closing newline is supplied if missing.
// Text that stops right after the name has no description, but a newline there counts as one.
TEST(SplitEntry, NameAndJoinedDescription)
{
  const struct {
    const char *text;
    bool has_name;
    const char *name;
    bool has_description;
    const char *description;
  } cases[] = {
      {"* Foo: (foo).   The Foo\n  manual.\n", true, "* Foo: (foo).", true, "The Foo manual.\n"},
      {"* Foo: (foo).  One.\n  Two\n", true, "* Foo: (foo).", true, "One.  Two\n"},
      {"* Foo: (foo).  Ends blank \n  next\n", true, "* Foo: (foo).", true, "Ends blank next\n"},
      {"* Foo: (foo).  x\n  y\n", true, "* Foo: (foo).", true, "xy\n"},
      {"* foo.bar: (foo.bar).\tTab.\n", true, "* foo.bar: (foo.bar).", true, "Tab.\n"},
      {"* Foo: (foo).\n", true, "* Foo: (foo).", true, "\n"},
      {"* Foo: (foo).  No newline", true, "* Foo: (foo).", true, "No newline\n"},
      {"* Foo: (foo)", true, "* Foo: (foo)", false, ""},
      {"* Foo: (foo).", true, "* Foo: (foo).", false, ""},
      {"", false, "", false, ""},
  };
  for (const auto &c : cases) {
    split_result r = split_entry(c.text);
    EXPECT_EQ(r.has_name, c.has_name) << c.text;
    EXPECT_EQ(r.name, c.name) << c.text;
    EXPECT_EQ(r.has_description, c.has_description) << c.text;
    EXPECT_EQ(r.description, c.description) << c.text;
  }
}

std::string
blanks(int n)
{
  return std::string(n, ' ');
}

TEST(FormatEntry, Columns)
{
  // Columns count from 1, so calign 33 means 32 columns before the description: the 13 bytes of "*
  // Foo: (foo)." get 19 blanks. A name of 31 bytes still leaves room for one blank; with 32 the
  // description moves to the next line, again at calign. Wrapped lines start at align, so 4 gives
  // three blanks. A word too long for the line is cut at the width: 15 columns plus "abcde" make
  // 20.
  const struct {
    const char *name, *description;
    int calign, align, width;
    std::string expect;
  } cases[] = {
      {"* Foo: (foo).", "Frobs.\n", 33, 35, 79, "* Foo: (foo)." + blanks(19) + "Frobs.\n"},
      {"* A name of thirty-one: (xyzw).", "Fits.\n", 33, 35, 79,
       "* A name of thirty-one: (xyzw). Fits.\n"},
      {"* A name of thirty-two: (xyzwv).", "Alone.\n", 33, 35, 79,
       "* A name of thirty-two: (xyzwv).\n" + blanks(32) + "Alone.\n"},
      {"* Foo: (foo).", "x\n", 33, 35, 79, "* Foo: (foo).\n"},
      {"* A name of thirty-two: (xyzwv).", "x\n", 33, 35, 79,
       "* A name of thirty-two: (xyzwv).\n" + blanks(32) + "\n"},
      {"* Foo: (foo).", "aaa bbb ccc\n", 16, 4, 22, "* Foo: (foo).  aaa \n   bbb ccc\n"},
      {"* Foo: (foo).", "abcdefghijkl\n", 16, 4, 20, "* Foo: (foo).  abcde\n   fghijkl\n"},
      {"* Foo: (foo).", "one two\n", 1, 1, 79, "* Foo: (foo).\none two\n"},
      {"* Foo: (foo).", "a\tb\n", 16, 4, 79, "* Foo: (foo).  a\tb\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(format_entry(c.name, c.description, c.calign, c.align, c.width), c.expect)
        << c.name << " / " << c.description;
}

TEST(AdjustColumn, SpecialBytes)
{
  EXPECT_EQ(adjust_column(5, 'a'), 6u);
  // A tab goes to the next multiple of 8, and from 8 itself on to 16.
  EXPECT_EQ(adjust_column(5, '\t'), 8u);
  EXPECT_EQ(adjust_column(8, '\t'), 16u);
  EXPECT_EQ(adjust_column(5, '\b'), 4u);
  // The column is unsigned, so a backspace at 0 must stay there and not wrap around.
  EXPECT_EQ(adjust_column(0, '\b'), 0u);
  EXPECT_EQ(adjust_column(5, '\r'), 0u);
}

TEST(Completion, NamesDescriptionsAndBaseNames)
{
  spec_entry described, named;
  described.text = " The Foo manual.\n";
  described.missing_name = described.missing_basename = 1;
  named.text = "* bar: (). ";
  named.missing_basename = named.missing_description = 1;
  // Each call below gets the whole chain, so the entry without the matching flag shows that it is
  // left alone.
  named.next = &described;

  add_missing_names(&named, "foo");
  EXPECT_EQ(described.text, "* foo: (foo). The Foo manual.\n");
  EXPECT_EQ(named.text, "* bar: (). ");
  add_missing_descriptions(&named, "Bar things.\n");
  EXPECT_EQ(named.text, "* bar: (). Bar things.\n");
  add_missing_basenames(&named, "foo");
  // The base name goes between the empty parentheses, and the description added before stays
  // behind it.
  EXPECT_EQ(named.text, "* bar: (foo). Bar things.\n");
  // The flag is cleared once the part is filled in.
  EXPECT_EQ(named.missing_basename, 0);

  spec_entry starred;
  starred.missing_name = 1;
  // A name that already starts with a star is taken as it stands, not built into "* name:
  // (name).".
  add_missing_names(&starred, "* Foo: (foo).");
  EXPECT_EQ(starred.text, "* Foo: (foo).\n");
}

}  // namespace
