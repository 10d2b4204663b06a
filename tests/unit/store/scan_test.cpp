/*
 * Table-driven checks of the scanners that measure names, blanks, lines and separators in a node's
 * text, and of the finders that look through a SEARCH_BINDING range. The skip functions take a C
 * string and return how many bytes to pass over, 0 when there is nothing to skip. The finders
 * return an offset into the buffer, or -1 when the range holds no match. A range leaves out the
 * byte at its end, and no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/scan.h"
#include "store/search.h"

TEST(SkipNodeCharacters, Table)
{
  // In default mode a period followed by a blank ends the name, so "Top. More" gives 3, while
  // "Top." runs to the end of the text and gives 4. Header mode reads on to the comma: "Using Dr.
  // Memory," gives 16 there, but 8 in default mode. A leading file part in parentheses is counted
  // too, so "(dir)Top, x" gives 5 + 3 = 8.
  struct {
    const char *text;
    int mode;
    int expected;
  } cases[] = {
      {"Top.", NODE_SCAN_DEFAULT, 4},
      {"Top. More", NODE_SCAN_DEFAULT, 3},
      {"Top. More", NODE_SCAN_HEADER, 9},
      {"(dir)Top, x", NODE_SCAN_DEFAULT, 8},
      {"(dir) Top", NODE_SCAN_DEFAULT, 5},
      {"(a(b)c)node", NODE_SCAN_DEFAULT, 11},
      // A leading period ends a name only as any other period does.
      {".x", NODE_SCAN_DEFAULT, 2},
      {".Internal vs .Primitive, x", NODE_SCAN_DEFAULT, 23},
      {".Dot node", NODE_SCAN_HEADER, 9},
      {". x", NODE_SCAN_DEFAULT, 0},
      {".\n", NODE_SCAN_DEFAULT, 0},
      {".)", NODE_SCAN_DEFAULT, 0},
      {".", NODE_SCAN_DEFAULT, 0},
      {".", NODE_SCAN_HEADER, 0},
      {".,", NODE_SCAN_HEADER, 0},
      {"Using Dr. Memory,  Next: x", NODE_SCAN_HEADER, 16},
      {"Using Dr. Memory", NODE_SCAN_DEFAULT, 8},
      {"a\nb", NODE_SCAN_MULTILINE, 3},
      {"a\nb", NODE_SCAN_DEFAULT, 1},
      {"ls(1). x", NODE_SCAN_VERBATIM, 8},
      {"Node\tx", NODE_SCAN_DEFAULT, 4},
      {"Node\x7f"
       "12",
       NODE_SCAN_DEFAULT, 4},
      {"Node.name,", NODE_SCAN_DEFAULT, 9},
      {"a.)", NODE_SCAN_DEFAULT, 1},
      {"(unclosed, x", NODE_SCAN_DEFAULT, 12},
  };
  for (auto &c : cases)
    EXPECT_EQ(skip_node_characters(c.text, c.mode), c.expected)
        << "'" << c.text << "' mode " << c.mode;
  EXPECT_EQ(skip_node_characters(nullptr, NODE_SCAN_DEFAULT), 0);
}

TEST(SkipNodeSeparator, Table)
{
  // The unit separator and a closing newline are both required; a form feed may stand on either
  // side of the separator, which makes the longest form four bytes.
  struct {
    const char *bytes;
    int expected;
  } cases[] = {
      {"\x1f\n", 2}, {"\f\x1f\n", 3}, {"\x1f\f\n", 3}, {"\f\x1f\f\n", 4},
      {"\x1f ", 0},  {"\f\n", 0},     {"x", 0},        {"", 0},
  };
  for (auto &c : cases)
    EXPECT_EQ(skip_node_separator(c.bytes), c.expected);
}

TEST(SkipLineAndBlanks, Table)
{
  EXPECT_EQ(skip_line("abc"), 3);
  // The newline is counted with its line, so adding the result to a position lands on the next
  // line.
  EXPECT_EQ(skip_line("abc\ndef"), 4);
  EXPECT_EQ(skip_line("\n"), 1);
  EXPECT_EQ(skip_line(nullptr), 0);
  EXPECT_EQ(skip_whitespace(" \t x"), 3);
  EXPECT_EQ(skip_whitespace(nullptr), 0);
  EXPECT_EQ(skip_whitespace_and_newlines(" \n\t x"), 4);
  EXPECT_EQ(skip_non_whitespace("ab c"), 2);
}

TEST(FindNodeSeparator, Table)
{
  // A form feed before the unit separator belongs to it, so the offset found is that of the form
  // feed: 2, not 3, in the second row.
  struct {
    std::string text;
    long start, end, expected;
  } cases[] = {
      {"ab\x1f\nc", 0, 5, 2},      {"ab\f\x1f\f\nc", 0, 7, 2},
      {"ab\f\nc\x1f\n", 0, 7, 5},  {"ab\x1f\n", 0, 3, -1},  // first byte is the range's last byte
      {"ab\x1f\n", 0, 4, 2},       {"\x1f\nab\x1f\n", 1, 6, 4},  // starts at the range's start
      {"no separator", 0, 12, -1},
  };
  for (auto &c : cases) {
    SEARCH_BINDING b = {&c.text[0], c.start, c.end, 0};
    EXPECT_EQ(find_node_separator(&b), c.expected) << c.text;
  }
}

TEST(FindTagsTable, AnyCaseAfterOtherNodes)
{
  std::string text = "\x1f\nFile: a, Node: Top\nTag Table here\n\x1f\ntag table:\nNode: Top\x7f"
                     "0\n";
  SEARCH_BINDING b = {&text[0], 0, static_cast<long>(text.size()), 0};
  // The first node takes 2 + 19 + 15 = 36 bytes, so 36 is the offset of the table's separator, not
  // of its label. The words "Tag Table" inside that node do not count, since no separator stands
  // right before them.
  EXPECT_EQ(find_tags_table(&b), 36);
  // A caller's far-end flag does not hide the table.
  b.flags = SB_FAR_END;
  EXPECT_EQ(find_tags_table(&b), 36);
  std::string none = "\x1f\nFile: a, Node: Top\n";
  SEARCH_BINDING n = {&none[0], 0, static_cast<long>(none.size()), 0};
  EXPECT_EQ(find_tags_table(&n), -1);
}

TEST(FindNodeInBinding, PassesOverSimilarNames)
{
  std::string text = "\x1f\nFile: a,  Node: Topic\n\n"
                     "\x1f\nFile: a,  Node: top\n\n"
                     "\x1f\nFile: a,  Up: x\n\n"
                     "\x1f\nFile: a,  Node: Top,  Next: x\n";
  SEARCH_BINDING b = {&text[0], 0, static_cast<long>(text.size()), 0};
  // The comma in the searched text keeps this from landing on "Topic", so the expected offset is
  // that of the last node.
  long expected = static_cast<long>(text.find("\x1f\nFile: a,  Node: Top,"));
  EXPECT_EQ(find_node_in_binding("Top", &b), expected);
  EXPECT_EQ(find_node_in_binding("Missing", &b), -1);
}

// A header's name is whole: a period and a blank inside it do not end it.
TEST(FindNodeInBinding, HeaderNamesAreWhole)
{
  std::string text = "\x1f\nFile: a,  Node: Using Dr\n\n"
                     "\x1f\nFile: a,  Node: Using Dr. Memory,  Next: x\n";
  SEARCH_BINDING b = {&text[0], 0, static_cast<long>(text.size()), 0};
  long expected = static_cast<long>(text.find("\x1f\nFile: a,  Node: Using Dr. Memory"));
  EXPECT_EQ(find_node_in_binding("Using Dr. Memory", &b), expected);
  EXPECT_EQ(find_node_in_binding("Using Dr", &b), 0);
}
