/*
 * Checks literal search over a range that may run either way, and the helpers built around it. A
 * binding whose start is greater than its end is searched backward. The offset reported is
 * normally the side of the match met first in the direction of the search, and SB_FAR_END asks for
 * the other side. Other tests cover searching one line, matching right at the range's start, and
 * the allocation of bindings.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/search.h"

namespace {

// One search and its outcome. For "bc" in "abcabc" the last match covers 4 to 6: searching from 6
// down to 0 reports 6, or 4 with SB_FAR_END. The whole match must lie inside the range, so
// starting at 5 gives the earlier match at 1.
struct literal_case {
  const char *text;
  const char *pattern;
  long start, end;
  int flags;
  search_result result;
  // Compared on success only; the 0 in a not-found row is a filler.
  long offset;
};

}  // namespace

TEST(LiteralSearch, Table)
{
  const literal_case cases[] = {
      {"abcabc", "bc", 0, 6, 0, search_success, 1},
      {"abcabc", "bc", 0, 6, SB_FAR_END, search_success, 3},
      {"abcabc", "bc", 2, 6, 0, search_success, 4},
      {"abcabc", "bc", 6, 0, SB_FAR_END, search_success, 4},
      {"abcabc", "bc", 6, 0, 0, search_success, 6},
      {"abcabc", "bc", 5, 0, SB_FAR_END, search_success, 1},
      {"abcabc", "ab", 3, 0, SB_FAR_END, search_success, 0},
      {"abcabc", "bc", 0, 2, 0, search_not_found, 0},  // must end inside the range
      {"abcabc", "bc", 2, 1, 0, search_not_found, 0},
      {"abcabc", "", 2, 6, 0, search_success, 2},
      {"the MENU", "Menu", 0, 8, SB_FOLD_CASE, search_success, 4},
      {"the menu", "Menu", 0, 8, SB_FOLD_CASE, search_success, 4},
      {"the mEnU", "Menu", 0, 8, SB_FOLD_CASE, search_success, 4},
      {"the MENU", "Menu", 0, 8, 0, search_not_found, 0},
      {"the Menu", "Menu", 0, 8, 0, search_success, 4},
      {"x MENU y", "Menu", 8, 0, SB_FOLD_CASE, search_success, 6},
      {"caf\xc3\xa9 \xc3\xa9", "\xc3\xa9", 0, 9, SB_FOLD_CASE, search_success, 3},
      // Candidates found by their first byte: a near miss before the match,
      // a match that ends the range, one past it, and a byte with no case.
      {"aab aab", "ab", 0, 7, 0, search_success, 1},
      {"xxxab", "ab", 0, 5, SB_FOLD_CASE, search_success, 3},
      {"xxxAB", "ab", 0, 4, SB_FOLD_CASE, search_not_found, 0},
      {"a\n* x\n* Menu:", "\n* menu:", 0, 14, SB_FOLD_CASE, search_success, 5},
      {"abc", "", 3, 3, 0, search_success, 3},
      // Backward: the last byte finds candidates, with and without a case.
      {"Tag Table:\nx\n", "table:\n", 13, 0, SB_FOLD_CASE | SB_FAR_END, search_success, 4},
      {"ab\nb\n", "b\n", 5, 0, 0, search_success, 5},
      {"xAB ab", "ab", 3, 0, SB_FOLD_CASE, search_success, 3},
      {"abab", "ab", 4, 1, 0, search_success, 4},
      {"abab", "ab", 4, 3, 0, search_not_found, 0},
  };
  for (const auto &c : cases) {
    std::string text = c.text;
    SEARCH_BINDING b = {&text[0], c.start, c.end, c.flags};
    // No row expects -99, so a search that reports success without storing an offset fails the
    // comparison.
    long off = -99;
    search_result r = search(c.pattern, &b, &off);
    EXPECT_EQ(r, c.result) << c.text << " / " << c.pattern << " " << c.start << "-" << c.end;
    if (r == search_success) {
      EXPECT_EQ(off, c.offset) << c.text << " / " << c.pattern << " " << c.start << "-" << c.end;
    }
  }
}

TEST(StringInLine, OnlyTheFirstLine)
{
  // The result is the offset just past the match, with letter case ignored: "Node:" begins at 10
  // and is 5 bytes long, which gives 15.
  EXPECT_EQ(string_in_line("node:", "File: x,  Node: Top\nNode: y"), 15);
  EXPECT_EQ(string_in_line("Up:", "File: x,  Node: Top\nUp: y"), -1);
  EXPECT_EQ(string_in_line("x", ""), -1);
  EXPECT_EQ(string_in_line("longer than line", "short"), -1);
  // An empty line holds nothing, not even the empty string.
  EXPECT_EQ(string_in_line("", ""), -1);
  EXPECT_EQ(string_in_line("", "\nNode:"), -1);
  EXPECT_EQ(string_in_line("", "File:"), 0);
}

TEST(LookingAt, OnlyAtTheStart)
{
  std::string text = "xx Tag";
  SEARCH_BINDING b = {&text[0], 0, 6, 0};
  EXPECT_EQ(looking_at("Tag", &b), 0);
  b.start = 3;
  EXPECT_EQ(looking_at("Tag", &b), 1);
  b.flags = SB_FOLD_CASE;
  EXPECT_EQ(looking_at("TAG", &b), 1);
  // The range now holds just "Ta", too short for the pattern.
  b.end = 5;
  EXPECT_EQ(looking_at("Tag", &b), 0);
  // The far end of a match is not where the range starts.
  b.end = 6;
  // With this flag a plain search would report 6, the end of "Tag", which differs from the start
  // at 3. For an empty pattern both ends are 3, so it still matches.
  b.flags = SB_FAR_END;
  EXPECT_EQ(looking_at("Tag", &b), 0);
  EXPECT_EQ(looking_at("", &b), 1);
}

TEST(Bindings, MakeAndCopy)
{
  char text[] = "abc";
  // Both bindings are heap blocks that the caller frees one by one. They share the pointer to the
  // text and do not own it, so the array on the stack must not be freed with them.
  SEARCH_BINDING *b = make_binding(text, 1, 2);
  EXPECT_EQ(b->buffer, text);
  EXPECT_EQ(b->flags, 0);
  b->flags = SB_FAR_END;
  SEARCH_BINDING *c = copy_binding(b);
  EXPECT_EQ(c->start, 1);
  EXPECT_EQ(c->end, 2);
  EXPECT_EQ(c->flags, SB_FAR_END);
  free(b);
  free(c);
}
