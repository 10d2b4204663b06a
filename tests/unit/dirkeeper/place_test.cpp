/*
 * Checks how dirkeeper matches and places menu entries. The tables cover stripping suffixes from
 * file names, marking the entries that name a given info file, and comparing two menu lines; the
 * last two tests insert new entries before a line of a dir text and check their order and the
 * limit on their number. Both marking and inserting work on the line_data records that findlines
 * makes from the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dirkeeper/file.h"
#include "dirkeeper/options.h"
#include "dirkeeper/place.h"

namespace {

TEST(StripInfoSuffix, OneCompressionSuffixThenOneInfoSuffix)
{
  // At most one compression suffix goes, then at most one info suffix: foo.gz.gz loses its last
  // .gz, and the remaining .gz is no info suffix. A name that is nothing but a suffix stays whole,
  // so the result is not empty.
  const struct {
    const char *name, *expect;
  } cases[] = {
      {"foo.info.gz", "foo"},   {"foo.inf", "foo"}, {"foo.info", "foo"}, {"foo.gz", "foo"},
      {"foo.info.xz", "foo"},   {"foo.bz2", "foo"}, {"foo.lz", "foo"},   {"foo.lzma", "foo"},
      {"foo.gz.gz", "foo.gz"},  {".info", ".info"}, {"a.info", "a"},     {"foo.txt", "foo.txt"},
      {"foo.INFO", "foo.INFO"}, {".gz", ".gz"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(strip_info_suffix(c.name), c.expect) << c.name;
}

struct MarkCase {
  const char *line;
  const char *name;
  int exactly;
  int marked;
};

TEST(MarkEntryForDeletion, NamingTheInfoFile)
{
  // With exactly 0, letter case, the suffixes and the prefix dir/ do not matter, but a/b/ prevents
  // a match. With exactly 1, foo.info.gz still matches foo.info, while foo and dir/foo.info do
  // not.
  const MarkCase cases[] = {
      {"* Foo: (foo).  Text.", "foo", 0, 1},
      {"* Foo: (foo.info).", "foo", 0, 1},
      {"* Foo: (FOO.Info.GZ)Node.", "foo", 0, 1},
      {"* Foo: (dir/foo.info.gz).", "foo", 0, 1},
      {"* Foo: (a/b/foo).", "foo", 0, 0},
      {"* Foo: (foobar).", "foo", 0, 0},
      {"* Foo: (foo.txt).", "foo", 0, 0},
      {"* foo::  Two colons.", "foo", 0, 1},
      {"*   Foo::", "foo", 0, 1},
      {"* Foo:   (foo)", "foo", 0, 1},
      {"* Foo: foo.", "foo", 0, 0},
      {"* Foo (foo).", "foo", 0, 0},
      {"Foo: (foo).", "foo", 0, 0},
      {"* Foo: (foo", "foo", 0, 0},
      {"* Foo: (foo.info).", "foo.info", 1, 1},
      {"* Foo: (foo.info.gz).", "foo.info", 1, 1},
      {"* Foo: (foo).", "foo.info", 1, 0},
      {"* Foo: (dir/foo.info).", "foo.info", 1, 0},
  };
  for (const MarkCase &c : cases) {
    remove_exactly = c.exactly;
    std::string text = std::string(c.line) + "\n  continued\n* Other: (other).\n";
    int nlines;
    std::vector<line_data> lines = findlines(text.c_str(), text.size(), &nlines);
    EXPECT_EQ(mark_entry_for_deletion(lines, nlines, c.name), c.marked)
        << c.line << " / " << c.name;
    EXPECT_EQ(lines[0].deleted, c.marked) << c.line;
    EXPECT_EQ(lines[1].deleted, c.marked) << "continuation of " << c.line;
    EXPECT_EQ(lines[2].deleted, 0) << c.line;
  }
  // The flag is global, so it is put back for the tests that run later.
  remove_exactly = 0;
}

struct CompareCase {
  const char *a, *b;
  int equal, lessp;
};

TEST(MenuLineCompare, EqualityAndOrder)
{
  // Equality looks at the entry name, so Foo in (foo) and Foo in (bar) are equal, yet the order
  // goes on past the name and puts (bar) first. Order is by bytes, upper case before lower: "Foo"
  // precedes "bar".
  const CompareCase cases[] = {
      {"* Foo: (foo).", "* Foo: (foo).", 1, 0},
      {"* Foo: (foo). New", "* Foo: (bar). Old", 1, 0},
      {"* Foo: (bar).", "* Foo: (foo).", 1, 1},
      {"* Foo:", "* Foobar:", 0, 1},
      {"* Foobar:", "* Foo:", 0, 0},
      {"* Foo:", "* bar:", 0, 1},
      {"* foo:", "* Foo:", 0, 0},
      {"* \xc3\xa9:", "* a:", 0, 1},
      {"* Fo", "* Foo: (foo).", 1, 0},
      {"* Bar:", "* Baz:", 0, 1},
  };
  for (const CompareCase &c : cases) {
    EXPECT_EQ(menu_line_equal(c.a, strlen(c.a), c.b, strlen(c.b)), c.equal) << c.a << " = " << c.b;
    EXPECT_EQ(menu_line_lessp(c.a, strlen(c.a), c.b, strlen(c.b)), c.lessp) << c.a << " < " << c.b;
  }
}

TEST(InsertEntryHere, SortedSlotsAndEqualOnesAfter)
{
  int nlines;
  std::vector<line_data> lines = findlines("x\n", 2, &nlines);
  spec_entry b, a, b2;
  b.text = "* B: (b).";
  a.text = "* A: (a).";
  b2.text = "* B: (b). again";
  // Inserted as b, a, b2, the entries must end up as a, b, b2: an entry with an equal name goes
  // behind those already there.
  insert_entry_here(&b, 0, lines, 4);
  insert_entry_here(&a, 0, lines, 4);
  insert_entry_here(&b2, 0, lines, 4);
  ASSERT_EQ(lines[0].add_entries_before.size(), 3u);
  EXPECT_EQ(lines[0].add_entries_before[0], &a);
  EXPECT_EQ(lines[0].add_entries_before[1], &b);
  EXPECT_EQ(lines[0].add_entries_before[2], &b2);
}

TEST(InsertEntryHereDeathTest, FullSlotsAreABrokenInvariant)
{
  int nlines;
  std::vector<line_data> lines = findlines("x\n", 2, &nlines);
  spec_entry a, b;
  a.text = "* A: (a).";
  b.text = "* B: (b).";
  insert_entry_here(&a, 0, lines, 1);
  // The last argument is the number of slots; with 1, the second insertion must abort. The empty
  // pattern accepts whatever message the dying process prints.
  EXPECT_DEATH(insert_entry_here(&b, 0, lines, 1), "");
}

}  // namespace
