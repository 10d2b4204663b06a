/*
 * Checks the sorting of raw index files from the bottom up: field comparison by collation and by
 * page number, reading a number, splitting a text into lines, and sorting those lines. Parsing and
 * sorting share global state, namely linearray, nlines, text_base and the initials flags, which a
 * test has to set up before calling parsefile. The sort is run both with prepared keys and with
 * full comparisons, and the two must give the same order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entrysort/collate.h"
#include "entrysort/parse.h"
#include "entrysort/sortfile.h"

namespace {

// Reduces a comparison result to -1, 0 or 1, so that the tables state the direction and not a
// magnitude.
int
sign(int v)
{
  return (v > 0) - (v < 0);
}

struct FieldCase {
  const char *a;
  const char *b;
  int expected;  // sign of compare_field on the sort key
};

class SortKeyOrder : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SortKeyOrder, ComparesByCollation)
{
  // Fills the collation table that comparisons of the sort key depend on; the page comparisons
  // below do without it.
  init_char_order();
  const FieldCase &c = GetParam();
  std::string a(c.a), b(c.b);
  EXPECT_EQ(sign(compare_field(&keyfields[0], a.data(), a.size(), 0, b.data(), b.size(), 0)),
            c.expected);
  // Swapping the operands must flip the sign, which a sort needs for a consistent order.
  EXPECT_EQ(sign(compare_field(&keyfields[0], b.data(), b.size(), 0, a.data(), a.size(), 0)),
            -c.expected);
}

// Case matters only after the folded texts tie. "fOo" and "foO" fold alike; at index 1 the first
// has O and the second o, and lower case goes first, so "fOo" is the greater. As byte 0xe9 weighs
// its value, 233, and still sorts before "0", digits must weigh more than that.
INSTANTIATE_TEST_SUITE_P(
    Table, SortKeyOrder,
    ::testing::Values(FieldCase{"#", "0", -1},  // punctuation before digits
                      FieldCase{"~", "0", -1},  // even the highest punctuation
                      FieldCase{"9", "a", -1},  // digits before letters
                      FieldCase{"9", "A", -1},
                      FieldCase{"\xe9", "0", -1},        // bytes above 127 weigh their value
                      FieldCase{"apple", "Banana", -1},  // case is folded
                      FieldCase{"APPLE", "banana", -1},
                      FieldCase{"foo", "Foo", -1},  // lower case first on a tie
                      FieldCase{"fOo", "foO", 1},   // the first case difference decides
                      FieldCase{"foo", "foo", 0},
                      FieldCase{"foo", "foobar", -1},  // the end of a field weighs least
                      FieldCase{"foo", "foo!", -1}, FieldCase{"", "a", -1},
                      FieldCase{"a b", "ab", -1}));  // a blank is punctuation

struct PageCase {
  const char *a;
  const char *b;
  int expected;
};

class PageOrder : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageOrder, ComparesByNumber)
{
  const PageCase &c = GetParam();
  std::string a(c.a), b(c.b);
  EXPECT_EQ(sign(compare_field(&keyfields[1], a.data(), a.size(), 0, b.data(), b.size(), 0)),
            c.expected);
  EXPECT_EQ(sign(compare_field(&keyfields[1], b.data(), b.size(), 0, a.data(), a.size(), 0)),
            -c.expected);
}

// Where long has 64 bits, 9223372036854775807 is its maximum. A value clamped there would tie with
// 9223372036854775808, so such pages have to be compared digit by digit: leading zeros are
// skipped, then the longer number is greater, then the first differing digit decides.
INSTANTIATE_TEST_SUITE_P(
    Table, PageOrder,
    ::testing::Values(PageCase{"3", "10", -1}, PageCase{"9", "10", -1}, PageCase{"010", "10", 0},
                      PageCase{"ii", "iv", 0},                           // roman pages all count 0
                      PageCase{"xii", "1", -1}, PageCase{"-5", "4", 1},  // a sign is ignored
                      PageCase{"p12q", "12", 0},  // the number at the first digit
                      PageCase{"99999999999999999999999", "5", 1},
                      // Numbers past a long compare by their digits.
                      PageCase{"99999999999999999999999", "99999999999999999999998", 1},
                      PageCase{"9223372036854775808", "9223372036854775807", 1},
                      PageCase{"100000000000000000000", "99999999999999999999", 1},
                      PageCase{"00099999999999999999999999", "99999999999999999999999", 0},
                      PageCase{"p99999999999999999999q", "99999999999999999999", 0}));

struct ValueCase {
  const char *text;
  long value;
};

class FindValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FindValue, ReadsTheFirstNumber)
{
  std::string t(GetParam().text);
  EXPECT_EQ(find_value(t.data(), t.size()), GetParam().value);
}

// A sign is not part of the number, so "-7" gives 7, and reading stops at the first byte after the
// digits, so "3-5" gives 3. Text without digits gives 0, and a number too large for a long gives
// LONG_MAX.
INSTANTIATE_TEST_SUITE_P(Table, FindValue,
                         ::testing::Values(ValueCase{"", 0}, ValueCase{"xiv", 0},
                                           ValueCase{"42", 42}, ValueCase{"-7", 7},
                                           ValueCase{"3-5", 3}, ValueCase{"a1b2", 1},
                                           ValueCase{"99999999999999999999999", LONG_MAX}));

// Sorts the lines of TEXT and returns them without their newlines; each
// must sort no later than the next by full comparisons.
std::vector<std::string>
sorted_lines(std::string &text, bool prepare)
{
  init_char_order();
  text_base = text.data();
  // The array starts with room for 2 lines, so longer texts make parsefile enlarge it. That is why
  // the global linearray is read again after the call.
  nlines = 2;
  linearray = static_cast<char **>(malloc(nlines * sizeof(char *)));
  char **end = parsefile("test", linearray, text.data(), text.size());
  std::vector<std::string> got;
  EXPECT_NE(end, nullptr);
  // A failed parse is recorded above and then treated as zero lines, since an ASSERT cannot be
  // used in a function that returns a value.
  long n = end ? end - linearray : 0;
  sort_lines(linearray, n, prepare);
  for (long i = 0; i < n; i++) {
    // The array entries point into the text and are not terminated, so a line is copied up to its
    // newline; the text must therefore end in one.
    got.emplace_back(linearray[i], strchr(linearray[i], '\n'));
    if (i > 0) {
      EXPECT_LE(compare_full(linearray[i - 1], linearray[i]), 0);
    }
  }
  free(linearray);
  linearray = nullptr;
  return got;
}

// The sorted order of a small raw index, prepared or with full comparisons.
TEST(SortLines, PreparedAndFullAgree)
{
  std::string text = "\\entry {b}{10}{b}\n"
                     "\\entry {B}{2}{B}\n"
                     "\\entry {b}{9}{b}\n"
                     "\\entry {a}{iv}{a}\n"
                     "\\entry {a}{ii}{a}\n"
                     "\\entry {1}{1}{1}\n"
                     "\\entry {.}{1}{.}\n"
                     "@entry {b}{9}{b}\n"
                     "\\entry {abcdefghZ}{1}{x}\n"
                     "\\entry {ABCDEFGHy}{1}{x}\n"
                     "\\entry {abcdefghy}{1}{x}\n"
                     "\\entry {abcdefgh}{1}{x}\n"
                     "\\entry {fOo}{1}{x}\n"
                     "\\entry {Foo}{1}{x}\n"
                     "\\entry {foO}{1}{x}\n";
  // Key, page and whole line decide in that order. For key b, page 9 precedes 10, and the two
  // lines with page 9 are ordered by their first byte, @ (0x40) before the backslash (0x5c). B
  // with page 2 still follows them, because the case of the key counts before the page. Pages ii
  // and iv both count 0, so the whole line decides there too.
  const std::vector<std::string> expected = {
      "\\entry {.}{1}{.}",         "\\entry {1}{1}{1}",         "\\entry {a}{ii}{a}",
      "\\entry {a}{iv}{a}",        "\\entry {abcdefgh}{1}{x}",  "\\entry {abcdefghy}{1}{x}",
      "\\entry {ABCDEFGHy}{1}{x}", "\\entry {abcdefghZ}{1}{x}", "@entry {b}{9}{b}",
      "\\entry {b}{9}{b}",         "\\entry {b}{10}{b}",        "\\entry {B}{2}{B}",
      "\\entry {foO}{1}{x}",       "\\entry {fOo}{1}{x}",       "\\entry {Foo}{1}{x}"};

  for (bool prepare : {true, false})
    EXPECT_EQ(sorted_lines(text, prepare), expected) << (prepare ? "prepared" : "full");
}

// Many random lines of few distinct bytes, so that keys, pages and whole
// lines tie often: prepared keys must sort them exactly as full
// comparisons do.
TEST(SortLines, PreparedAndFullAgreeOnRandomLines)
{
  const char key_bytes[] = "aAbB {}1!";
  const char *pages[] = {
      "1", "2", "10", "ii", "iv", "02", "", "99999999999999999999", "100000000000000000000"};
  // The fixed seed gives the same lines on each run. The unsigned arithmetic wraps by definition,
  // and the low 16 bits are dropped because they repeat with short periods in such a generator.
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245 + 12345;
    return (seed >> 16) % n;
  };
  std::string text;
  for (int i = 0; i < 3000; i++) {
    text += next(2) ? "\\entry {" : "@e {";
    unsigned len = next(12);
    // The size less 1 keeps the terminating null byte out of the keys. Braces are among the bytes,
    // so unbalanced groups occur as well.
    for (unsigned j = 0; j < len; j++)
      text += key_bytes[next(sizeof key_bytes - 1)];
    text += "}{";
    text += pages[next(sizeof pages / sizeof pages[0])];
    text += next(2) ? "}{x}\n" : "}{X}\n";
  }

  std::vector<std::string> prepared = sorted_lines(text, true);
  EXPECT_EQ(prepared.size(), 3000u);
  EXPECT_EQ(prepared, sorted_lines(text, false));
}

struct ParseCase {
  const char *text;
  long lines;  // -1: not a raw index file
  int need_initials;
};

class ParseFile : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFile, SplitsAndChecks)
{
  std::string text(GetParam().text);
  // These globals keep their values from one parse to the next, so a case must start from zero.
  need_initials = 0;
  first_initial = 0;
  nlines = 2;
  linearray = static_cast<char **>(malloc(nlines * sizeof(char *)));
  char **end = parsefile("test", linearray, text.data(), text.size());
  if (GetParam().lines < 0) {
    EXPECT_EQ(end, nullptr);
  } else {
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end - linearray, GetParam().lines);
    EXPECT_EQ(need_initials, GetParam().need_initials);
  }
  free(linearray);
  linearray = nullptr;
}

// need_initials becomes 1 once two keys begin with different letters, where a and A count as the
// same, and it stays 1 when a later key returns to the first letter. An empty file is valid with 0
// lines, a last line without a newline counts, and an empty line makes the file invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseFile,
    ::testing::Values(ParseCase{"", 0, 0}, ParseCase{"\\e {a}{1}{a}\n@e {A}{2}{A}\n", 2, 0},
                      ParseCase{"\\e {a}{1}{a}\n\\e {b}{2}{b}", 2, 1},
                      ParseCase{"\\e {a}{1}\n\\e {b}\n\\e {c}\n\\e {d}\n\\e {a}\n", 5, 1},
                      ParseCase{"\\e\n{a}{1}{a}\n", 1, 0},  // joined with the next line
                      ParseCase{"\\e {a}{1}{a}\nx {b}{2}{b}\n", -1, 0},
                      ParseCase{"\\e {a}{1}{a}\n\n", -1, 0}, ParseCase{"\\e no brace\n", -1, 0}));

}  // namespace
