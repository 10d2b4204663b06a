/*
 * Checks the multibyte string functions for case-blind comparison, search and length, mostly from
 * tables of inputs and expected results. Nearly all of them run once in C.UTF-8, where a unit is a
 * character or an invalid piece, and once in the C locale, where it is a byte. The tests set the
 * locale before calling anything that depends on it. The strnlen1 test needs no locale.
 */
#include <gtest/gtest.h>

#include "mbstring.h"
#include "utf8_locale.h"

namespace {

// Reduces a comparison result to -1, 0 or 1, so the tables don't depend on its size.
int
sign(int v)
{
  return (v > 0) - (v < 0);
}

struct CmpCase {
  const char *s1;
  const char *s2;
  size_t n;    // used by mbsncasecmp only
  int expect;  // sign of the result
};

class MbString : public LocaleTest {};

TEST_F(MbString, CaseCmpUtf8)
{
  use_locale("C.UTF-8");
  // Invalid pieces sort after valid characters and among themselves by bytes. "\xe2\x82" is one
  // invalid piece of two bytes, while in "\xe2\xff" the \xe2 is a piece alone: the common byte is
  // equal and the longer piece is greater, giving 1. Against "\xe3\xff" the first byte already
  // decides, giving -1.
  const CmpCase cases[] = {
      {"Top", "top", 0, 0},
      {"a", "ab", 0, -1},
      {"ab", "a", 0, 1},
      {"\xc3\x89T\xc3\x89", "\xc3\xa9t\xc3\xa9", 0, 0},  // ÉTÉ / été
      {"\xff", "a", 0, 1},                               // invalid after valid
      {"a", "\xff", 0, -1},
      {"x\xff", "xZ", 0, 1},
      {"\xfe", "\xff", 0, -1},  // both invalid: bytes
      {"\xff\xfe", "\xff\xfe", 0, 0},
      {"\xe2\x82", "\xe2\xff", 0, 1},  // longer invalid, equal prefix
      {"\xe2\xff", "\xe2\x82", 0, -1},
      {"\xe2\x82", "\xe3\xff", 0, -1},  // longer invalid, smaller prefix
      {"", "", 0, 0},
  };
  for (const CmpCase &c : cases)
    EXPECT_EQ(sign(mbscasecmp(c.s1, c.s2)), c.expect) << c.s1 << " / " << c.s2;
}

TEST_F(MbString, CaseCmpSingleByte)
{
  use_locale("C");
  // In the last case \xc3 matches \xc3, then 0x89 is below 0xa9, giving -1; in C.UTF-8 these are
  // two cases of one letter.
  const CmpCase cases[] = {
      {"Top", "top", 0, 0},
      {"a", "ab", 0, -1},
      {"b", "A", 0, 1},
      {"\xc3\x89", "\xc3\xa9", 0, -1},  // no folding outside ASCII
  };
  for (const CmpCase &c : cases)
    EXPECT_EQ(sign(mbscasecmp(c.s1, c.s2)), c.expect) << c.s1 << " / " << c.s2;
}

TEST_F(MbString, SameStringIsEqual)
{
  use_locale("C.UTF-8");
  const char *s = "\xff";
  EXPECT_EQ(mbscasecmp(s, s), 0);
  // A count beyond the end of the string is allowed.
  EXPECT_EQ(mbsncasecmp(s, s, 5), 0);
}

TEST_F(MbString, NCaseCmpCountsCharacters)
{
  use_locale("C.UTF-8");
  // With n = 3 the comparison ends before X and Y; with n = 4 they are folded and compared, giving
  // -1. A string that ends before n is reached is the smaller one.
  const CmpCase cases[] = {
      {"\xc3\xa9t\xc3\xa9X", "\xc3\x89T\xc3\x89Y", 3, 0},  // 3 characters, 6 bytes
      {"\xc3\xa9t\xc3\xa9X", "\xc3\x89T\xc3\x89Y", 4, -1},
      {"abc", "abd", 2, 0},
      {"abc", "abd", 3, -1},
      {"abc", "xyz", 0, 0},
      {"ab", "abc", 5, -1},
      {"a\xff", "a\xffq", 2, 0},
      {"a\xff", "ab", 2, 1},
  };
  for (const CmpCase &c : cases)
    EXPECT_EQ(sign(mbsncasecmp(c.s1, c.s2, c.n)), c.expect)
        << c.s1 << " / " << c.s2 << " n " << c.n;
}

TEST_F(MbString, NCaseCmpSingleByteCountsBytes)
{
  use_locale("C");
  const CmpCase cases[] = {
      {"ABx", "aby", 2, 0},
      {"ABx", "aby", 3, -1},
      {"abc", "xyz", 0, 0},
      {"a", "ab", 4, -1},
  };
  for (const CmpCase &c : cases)
    EXPECT_EQ(sign(mbsncasecmp(c.s1, c.s2, c.n)), c.expect)
        << c.s1 << " / " << c.s2 << " n " << c.n;
}

struct ChrCase {
  const char *s;
  int c;
  long expect;  // offset of the match, -1 for none
};

TEST_F(MbString, ChrUtf8)
{
  use_locale("C.UTF-8");
  // The colon is at 5 because the characters before it take 2 and 3 bytes. Searching for NUL finds
  // the terminator, at offset 3 in "abc".
  const ChrCase cases[] = {
      {"\xc3\xa9\xe2\x82\xac:x", ':', 5},
      {"\xc3\xa9x", 'x', 2},
      {"\xc3\xa9x", 0xa9, -1},  // never inside a character
      {"a\xff", 0xff, 1},       // an invalid byte is a character of its own
      {"a\xe2\x82", 0x82, -1},  // inside an incomplete tail
      {"abc", 'z', -1},
      {"abc", '\0', 3},
  };
  for (const ChrCase &c : cases) {
    const char *got = mbschr(c.s, c.c);
    // A null result becomes -1, which can't be mistaken for an offset.
    EXPECT_EQ(got ? got - c.s : -1, c.expect) << c.s << " / " << c.c;
  }
}

TEST_F(MbString, ChrSingleByte)
{
  use_locale("C");
  const char *s = "\xc3\xa9x";
  // The byte that must not be found inside a character in C.UTF-8 is found here, at offset 1.
  EXPECT_EQ(mbschr(s, 0xa9), s + 1);
}

struct LenCase {
  const char *s;
  size_t expect;
};

TEST_F(MbString, LenUtf8)
{
  use_locale("C.UTF-8");
  // The literal is split before "b" because a \x escape takes in all hex digits that follow. Two
  // stray continuation bytes count as 2, but an incomplete tail of two bytes counts as 1.
  const LenCase cases[] = {
      {"", 0},
      {"abc", 3},
      {"a\xff"
       "b",
       3},
      {"\xc3\xa9t\xc3\xa9", 3},
      {"ab\xe2\x82", 3},  // incomplete tail counts once
      {"\xe2\x82\xac\xe2\x82\xac", 2},
      {"\x82\x82", 2},
  };
  for (const LenCase &c : cases)
    EXPECT_EQ(mbslen(c.s), c.expect) << c.s;
}

TEST_F(MbString, LenSingleByte)
{
  use_locale("C");
  EXPECT_EQ(mbslen("\xc3\xa9t"), 3u);
}

// The result is the smaller of the length plus one and max: "abc" gives 4 for a max of 10, but 3
// for a max of 3, where the NUL is out of reach.
TEST(Strnlen1, CountsTheNul)
{
  const struct {
    const char *s;
    size_t max;
    size_t expect;
  } cases[] = {
      {"abc", 10, 4}, {"abc", 4, 4}, {"abc", 3, 3}, {"abc", 2, 2}, {"", 5, 1}, {"abc", 0, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(strnlen1(c.s, c.max), c.expect) << c.s << " " << c.max;
}

}  // namespace
