#include <gtest/gtest.h>

#include <string>

#include "store/regexp.h"
#include "store/search.h"

namespace {

struct regexp_case {
  std::string text;
  const char *pattern;
  long start, end;
  int flags;
  search_result result;
  long offset;
  long match_start, match_end;
};

}  // namespace

TEST(RegexpSearch, Table)
{
  const regexp_case cases[] = {
      {"abcabc", "bc", 0, 6, 0, search_success, 1, 1, 3},
      {"abcabc", "bc", 0, 6, SB_FAR_END, search_success, 3, 1, 3},
      {"abcabc", "bc", 2, 6, 0, search_success, 4, 4, 6},
      {"abcabc", "bc", 6, 0, 0, search_success, 4, 4, 6},
      {"abcabc", "bc", 6, 0, SB_FAR_END, search_success, 4, 4, 6},
      {"abcabc", "bc", 3, 0, 0, search_success, 1, 1, 3},
      {"abcabc", "BC", 0, 6, 0, search_not_found, 0, 0, 0},
      {"abcabc", "BC", 0, 6, SB_FOLD_CASE, search_success, 1, 1, 3},
      {"xa\nby", "a\\nb", 0, 5, 0, search_success, 1, 1, 4},
      {"xa\\nby", "a\\\\nb", 0, 6, 0, search_success, 1, 1, 5},
      {"a\tb", "a\\tb", 0, 3, 0, search_success, 0, 0, 3},
      {"ab xx c x", "x*", 0, 9, 0, search_success, 3, 3, 5},
      {"ab xx c x", "x*", 5, 9, 0, search_success, 8, 8, 9},
      // An embedded NUL, as every index node carries, does not end the text.
      {std::string("foo\0bar baz", 11), "ba.", 0, 11, 0, search_success, 4, 4, 7},
      {std::string("foo\0bar baz", 11), "baz", 0, 11, 0, search_success, 8, 8, 11},
      {std::string("foo\0bar baz", 11), "foo", 11, 0, 0, search_success, 0, 0, 3},
      // "^" means the start of a line, not the start of the range.
      {"abc\nabc", "^abc", 1, 7, 0, search_success, 4, 4, 7},
      {"abc\nabc", "^abc", 0, 7, 0, search_success, 0, 0, 3},
      {"abc\nabc", "^bc", 1, 7, 0, search_not_found, 0, 0, 0},
      {"abcdef", "d.*", 0, 4, 0, search_success, 3, 3, 4},  // nothing beyond the range end
      // "$" means the end of a line, not the end of the range.
      {"a suite\nthe suite of four", "suite$", 13, 0, 0, search_success, 2, 2, 7},
      {"a suite\nthe suite of four", "suite$", 0, 13, 0, search_success, 2, 2, 7},
      {"the suite of", "suite$", 0, 9, 0, search_not_found, 0, 0, 0},
      {"the suite\n", "suite$", 0, 9, 0, search_success, 4, 4, 9},
      {"the suite", "suite$", 9, 0, 0, search_success, 4, 4, 9},
      {"the suite\x1f\n", "suite$", 0, 9, 0, search_success, 4, 4, 9},
  };
  for (const auto &c : cases) {
    std::string text = c.text;
    SEARCH_BINDING b = {&text[0], c.start, c.end, c.flags};
    SEARCH_BINDING match = {};
    long off = -99;
    search_result r = regexp_search(c.pattern, &b, &off, &match);
    EXPECT_EQ(r, c.result) << c.pattern << " " << c.start << "-" << c.end;
    if (r == search_success) {
      EXPECT_EQ(off, c.offset) << c.pattern << " " << c.start << "-" << c.end;
      EXPECT_EQ(match.start, c.match_start) << c.pattern;
      EXPECT_EQ(match.end, c.match_end) << c.pattern;
      EXPECT_EQ(match.buffer, b.buffer);
      EXPECT_EQ(match.flags, c.flags);
    }
    regexp_forget_text(text.data());
  }
}

TEST(RegexpSearch, BadPatternIsReported)
{
  std::string text = "abc";
  SEARCH_BINDING b = {&text[0], 0, 3, 0};
  long off;
  testing::internal::CaptureStderr();
  EXPECT_EQ(regexp_search("a(", &b, &off, nullptr), search_failure);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("regexp error: "), std::string::npos) << err;
  // Nothing stays compiled: a good pattern after it works.
  EXPECT_EQ(regexp_search("b", &b, &off, nullptr), search_success);
  EXPECT_EQ(off, 1);
}

TEST(RegexpSearch, MatchesAreKeptPerTextAndRange)
{
  std::string text = "one two one";
  SEARCH_BINDING fwd = {&text[0], 0, 11, 0};
  SEARCH_BINDING back = {&text[0], 11, 0, 0};
  long off;
  ASSERT_EQ(regexp_search("one", &fwd, &off, nullptr), search_success);
  EXPECT_EQ(off, 0);
  ASSERT_EQ(regexp_search("one", &back, &off, nullptr), search_success);
  EXPECT_EQ(off, 8);
  // A text replaced at the same address is never searched through the
  // list of the old one.
  text[8] = 'X';
  ASSERT_EQ(regexp_search("one", &back, &off, nullptr), search_success);
  EXPECT_EQ(off, 0);
  text[8] = 'o';
  regexp_forget_text(text.data());
  // The byte before the range decides whether "^" matches at its start.
  std::string lines = "x\nfoo";
  SEARCH_BINDING tail = {&lines[0], 2, 5, 0};
  ASSERT_EQ(regexp_search("^foo", &tail, &off, nullptr), search_success);
  EXPECT_EQ(off, 2);
  lines[1] = 'y';
  EXPECT_EQ(regexp_search("^foo", &tail, &off, nullptr), search_not_found);
  // The byte at the range's end decides whether "$" matches there.
  std::string ends = "foo\nx";
  SEARCH_BINDING head = {&ends[0], 0, 3, 0};
  ASSERT_EQ(regexp_search("foo$", &head, &off, nullptr), search_success);
  ends[3] = 'y';
  EXPECT_EQ(regexp_search("foo$", &head, &off, nullptr), search_not_found);
  ASSERT_EQ(regexp_search("one", &back, &off, nullptr), search_success);
  EXPECT_EQ(off, 8);
  // Another range of the same text is gathered afresh: a match that began
  // before the range's start is not reported.
  std::string words = "aaa bbb";
  SEARCH_BINDING whole = {&words[0], 0, 7, 0};
  SEARCH_BINDING inner = {&words[0], 1, 7, 0};
  ASSERT_EQ(regexp_search("a+", &whole, &off, nullptr), search_success);
  EXPECT_EQ(off, 0);
  SEARCH_BINDING match;
  ASSERT_EQ(regexp_search("a+", &inner, &off, &match), search_success);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(match.end, 3);
  // A changed pattern or fold bit compiles and gathers again.
  EXPECT_EQ(regexp_search("ONE", &fwd, &off, nullptr), search_not_found);
  fwd.flags = SB_FOLD_CASE;
  ASSERT_EQ(regexp_search("ONE", &fwd, &off, nullptr), search_success);
  EXPECT_EQ(off, 0);
  regexp_forget_text(nullptr);
}
