/*
 * Runs the two multibyte iterators over short texts and compares what they yield, piece by piece,
 * with expected byte counts, validity and wide characters. walk_counted drives the iterator that
 * is given a length, walk_string the one that stops at the NUL, and both hand a list of pieces to
 * expect_pieces. The locale decides how bytes are grouped, so the iterator tests choose one before
 * the first walk. A last test checks is_basic over the 256 byte values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mbiter.h"
#include "mbuiter.h"
#include "utf8_locale.h"

namespace {

struct Piece {
  size_t bytes;
  bool valid;
  wchar_t wc;  // checked only when valid
};

struct IterCase {
  const char *name;
  std::string text;  // may hold NUL bytes
  std::vector<Piece> expect;
};

std::vector<Piece>
walk_counted(const std::string &text)
{
  std::vector<Piece> got;
  mbi_iterator_t it;
  for (mbi_init(it, text.data(), text.size()); mbi_avail(it); mbi_advance(it)) {
    mbiter_multi_next(&it);  // a second call must change nothing
    const mbchar_t &c = mbi_cur(it);
    // An invalid piece gets 0 in place of its wide character, which has no meaning there.
    got.push_back({c.bytes, c.wc_valid, c.wc_valid ? c.wc : 0});
  }
  return got;
}

// Has no length to go by, so a case for it cannot hold an embedded NUL.
std::vector<Piece>
walk_string(const char *s)
{
  std::vector<Piece> got;
  mbui_iterator_t it;
  for (mbui_init(it, s); mbui_avail(it); mbui_advance(it)) {
    const mbchar_t &c = mbui_cur(it);
    got.push_back({c.bytes, c.wc_valid, c.wc_valid ? c.wc : 0});
  }
  return got;
}

void
expect_pieces(const std::vector<Piece> &got, const IterCase &c)
{
  // The loop indexes both lists by the size of got, so a mismatch must stop here. ASSERT leaves
  // only this helper, and the caller goes on with its next case.
  ASSERT_EQ(got.size(), c.expect.size()) << c.name;
  for (size_t i = 0; i < got.size(); i++) {
    EXPECT_EQ(got[i].bytes, c.expect[i].bytes) << c.name << " char " << i;
    EXPECT_EQ(got[i].valid, c.expect[i].valid) << c.name << " char " << i;
    if (c.expect[i].valid) {
      EXPECT_EQ(got[i].wc, c.expect[i].wc) << c.name << " char " << i;
    }
  }
}

class Iterators : public LocaleTest {};

TEST_F(Iterators, CountedRangeInUtf8)
{
  use_locale("C.UTF-8");
  // The embedded NUL case passes the length 3 to std::string; built from the literal alone the
  // text would end after "a".
  const IterCase cases[] = {
      {"ascii and basic signs", "a$`", {{1, true, 'a'}, {1, true, '$'}, {1, true, '`'}}},
      {"embedded NUL", std::string("a\0b", 3), {{1, true, 'a'}, {1, true, 0}, {1, true, 'b'}}},
      {"two-byte letter", "\xc3\xa9x", {{2, true, 0xe9}, {1, true, 'x'}}},
      {"invalid byte",
       "a\xff"
       "b",
       {{1, true, 'a'}, {1, false, 0}, {1, true, 'b'}}},
      {"stray continuation", "\x82z", {{1, false, 0}, {1, true, 'z'}}},
      {"incomplete at limit", "a\xe2\x82", {{1, true, 'a'}, {2, false, 0}}},
      {"newline and CR", "\n\r", {{1, true, '\n'}, {1, true, '\r'}}},
  };
  for (const IterCase &c : cases)
    expect_pieces(walk_counted(c.text), c);
}

TEST_F(Iterators, CountedRangeStopsAtLimitNotNul)
{
  use_locale("C.UTF-8");
  // The range ends inside a three-byte character that the text completes.
  const char text[] = "\xe2\x82\xac";
  mbi_iterator_t it;
  // With all three bytes this would be one valid character, 0x20ac; the limit of 2 must keep the
  // third byte out of the decoding.
  mbi_init(it, text, 2);
  ASSERT_TRUE(mbi_avail(it));
  EXPECT_FALSE(mbi_cur(it).wc_valid);
  EXPECT_EQ(mbi_cur(it).bytes, 2u);
  mbi_advance(it);
  EXPECT_FALSE(mbi_avail(it));
}

TEST_F(Iterators, StringInUtf8)
{
  use_locale("C.UTF-8");
  // "\xe2\x82" could still become a character, so its two bytes form one piece. In "\xe2z" the z
  // can't continue the sequence, so \xe2 stands alone and z is read afresh.
  const IterCase cases[] = {
      {"empty", "", {}},
      {"letters", "a\xc3\xa9\xe2\x82\xac", {{1, true, 'a'}, {2, true, 0xe9}, {3, true, 0x20ac}}},
      {"invalid byte",
       "\xff"
       "b",
       {{1, false, 0}, {1, true, 'b'}}},
      {"incomplete tail is one character", "a\xe2\x82", {{1, true, 'a'}, {2, false, 0}}},
      {"invalid start then letter", "\xe2z", {{1, false, 0}, {1, true, 'z'}}},
  };
  for (const IterCase &c : cases)
    expect_pieces(walk_string(c.text.c_str()), c);
}

TEST_F(Iterators, SingleByteLocaleTakesEachByte)
{
  use_locale("C");
  // In C.UTF-8 these two bytes are the single character 0xe9.
  std::vector<Piece> got = walk_string("\xc3\xa9");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].bytes, 1u);
  EXPECT_EQ(got[1].bytes, 1u);
}

TEST(IsBasic, TableMatchesItsDefinition)
{
  for (int c = 0; c < 256; c++) {
    // Printable ASCII has 95 values; three signs drop out and three control characters come in.
    // Newline, carriage return and the bytes from 0x80 up are not basic.
    bool expect = c == '\t' || c == '\v' || c == '\f' ||
                  (c >= 0x20 && c <= 0x7e && c != '$' && c != '@' && c != '`');
    EXPECT_EQ(is_basic(static_cast<char>(c)), expect) << "byte " << c;
  }
}

}  // namespace
