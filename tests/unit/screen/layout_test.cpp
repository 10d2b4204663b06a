/*
 * These tests check how a node's text is broken into screen lines and how a window uses the
 * result. lay_out runs process_node_text over a window of its own, with collect as the callback
 * that records each line, and the LineBreaker table and the Utf8 tests compare the records with
 * expected ones. The LineStartsFixture tests give a node to the global window instead and look at
 * its line table, its column map, and the point and page top worked out from them. The display
 * options and the locale are process-wide, so they are put back after use.
 */
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "options.h"
#include "screen/layout-map.h"
#include "screen/layout.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

// One screen line as the callback received it. The columns can be fewer than the bytes of text,
// since colour sequences and combining marks take none; start is a byte offset into the node, and
// logical stays the same over the pieces of a wrapped line.
struct Line {
  std::string text;
  size_t columns;
  long start;
  size_t logical;
  bool operator==(const Line &o) const
  {
    return text == o.text && columns == o.columns && start == o.start && logical == o.logical;
  }
};

// With this operator googletest prints the lines readably when a comparison fails.
std::ostream &
operator<<(std::ostream &os, const Line &l)
{
  return os << "{\"" << l.text << "\", " << l.columns << ", @" << l.start << ", log " << l.logical
            << "}";
}

struct Collected {
  const char *base;
  std::vector<Line> lines;
};

// The source pointer points into the node's contents, so taking the base from it gives an offset
// that a table can state. Returning 0 lets the walk go on to the next line.
int
collect(void *closure, size_t, size_t lline, const char *src, char *printed, size_t len,
        size_t count)
{
  auto c = static_cast<Collected *>(closure);
  c->lines.push_back({std::string(printed, len), count, src - c->base, lline});
  return 0;
}

// The table fills this by position: {1, 0, 0} turns ISO-Latin off and {1, 1, 1} turns wrapping
// off.
struct Settings {
  int raw = 1, latin = 1, no_wrap = 0;
};

std::vector<Line>
lay_out(const std::string &text, size_t width, Settings s = {})
{
  // The breaker treats the last row of the screen differently, so the screen needs a known size.
  // The window below starts at row 0 with 20 rows and stays clear of the last of the 24.
  fresh_windows(80, 24);
  raw_escapes_p = s.raw;
  ISO_Latin_p = s.latin;
  TestNode n(text);
  WINDOW win{};
  win.width = width;
  win.height = 20;
  win.node = &n.node;
  if (s.no_wrap)
    win.flags |= WINDOW_NO_WRAP;
  Collected c{n.node.contents, {}};
  size_t count = process_node_text(&win, n.node.contents, 0, collect, &c);
  // The returned count has to agree with the number of lines passed to the callback.
  EXPECT_EQ(count, c.lines.size());
  // Both options go back to 1, the value that Settings starts with, because tests that do not use
  // this function read the same globals.
  raw_escapes_p = 1;
  ISO_Latin_p = 1;
  return c.lines;
}

struct BreakCase {
  const char *name;
  std::string text;
  size_t width;
  Settings settings;
  std::vector<Line> expected;
};

std::string
rep(char c, size_t n)
{
  return std::string(n, c);
}

class LineBreaker : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaker, Lines)
{
  const BreakCase &c = GetParam();
  EXPECT_EQ(lay_out(c.text, c.width, c.settings), c.expected) << c.name;
}

// Text may fill all columns but the last, which is kept for the mark: at width 80 a line holds 79
// characters and "\" or "$". A TAB at column 75 would reach column 80, so it ends the line and is
// used up, and the next one starts at offset 76. A caret or octal form may be split: "^" fits at
// column 78 and "A" opens the next line, and both lines start at offset 78, the byte they both
// show. A cut line skips to the next logical one: 79 + 3 + 1 gives offset 83.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaker,
    testing::Values(
        BreakCase{"79 columns fit", rep('a', 79) + "\n", 80, {}, {{rep('a', 79), 79, 0, 0}}},
        BreakCase{"the last column is reserved for the mark",
                  rep('a', 79) + "b\n",
                  80,
                  {},
                  {{rep('a', 79) + "\\", 80, 0, 0}, {"b", 1, 79, 0}}},
        BreakCase{"wrapped and logical lines",
                  "abcdefghijkl\nxy\n",
                  10,
                  {},
                  {{"abcdefghi\\", 10, 0, 0}, {"jkl", 3, 9, 0}, {"xy", 2, 13, 1}}},
        BreakCase{"CR LF ends two logical lines",
                  "ab\r\ncd\n",
                  80,
                  {},
                  {{"ab", 2, 0, 0}, {"", 0, 3, 1}, {"cd", 2, 4, 2}}},
        BreakCase{"cut lines get a dollar",
                  rep('a', 79) + "bcd\nxy\n",
                  80,
                  {1, 1, 1},
                  {{rep('a', 79) + "$", 80, 0, 0}, {"xy", 2, 83, 1}}},
        BreakCase{"a TAB that does not fit ends the line without a mark",
                  rep('x', 75) + "\tyz\n",
                  80,
                  {},
                  {{rep('x', 75), 75, 0, 0}, {"yz", 2, 76, 0}}},
        BreakCase{"a TAB that does not fit cuts the rest with no wrap",
                  rep('x', 75) + "\tyz\nw\n",
                  80,
                  {1, 1, 1},
                  {{rep('x', 75), 75, 0, 0}, {"w", 1, 79, 1}}},
        BreakCase{"a TAB at column 250 takes 6 blanks",
                  rep('x', 250) + "\ty\n",
                  300,
                  {},
                  {{rep('x', 250) + rep(' ', 6) + "y", 257, 0, 0}}},
        BreakCase{"a caret form split at the edge",
                  rep('x', 78) + "\001z\n",
                  80,
                  {},
                  {{rep('x', 78) + "^\\", 80, 0, 0}, {"Az", 2, 78, 0}}},
        BreakCase{"an octal form split at the edge",
                  rep('x', 78) + "\351\n",
                  80,
                  {1, 0, 0},
                  {{rep('x', 78) + "\\\\", 80, 0, 0}, {"351", 3, 78, 0}}},
        BreakCase{"octal without ISO-Latin", "\351\n", 80, {1, 0, 0}, {{"\\351", 4, 0, 0}}},
        BreakCase{"DEL in caret form", "a\177b\n", 80, {}, {{"a^?b", 4, 0, 0}}},
        BreakCase{"a colour sequence takes no columns",
                  "\033[1mbold\033[22m\n",
                  80,
                  {},
                  {{"\033[1mbold\033[22m", 4, 0, 0}}},
        BreakCase{
            "without raw escapes ESC is shown", "\033[1mx\n", 80, {0, 1, 0}, {{"^[[1mx", 6, 0, 0}}},
        BreakCase{"ESC other than colour is shown even with raw escapes",
                  "\033]0;title\007\033[2J\n",
                  80,
                  {},
                  {{"^[]0;title^G^[[2J", 17, 0, 0}}},
        BreakCase{"C1 control bytes are escaped whatever ISO-Latin says",
                  "a\233b\205\n",
                  80,
                  {},
                  {{"a\\233b\\205", 10, 0, 0}}},
        BreakCase{"an embedded tag takes no column",
                  std::string("\0\b[abcde\0\b]xy\n", 14),
                  80,
                  {},
                  {{"xy", 2, 0, 0}}},
        BreakCase{"a NUL that starts no tag is shown",
                  std::string("a\0b\n", 4),
                  80,
                  {},
                  {{"a^@b", 4, 0, 0}}},
        BreakCase{"a last line without newline is passed",
                  "ab\ncd",
                  80,
                  {},
                  {{"ab", 2, 0, 0}, {"cd", 2, 3, 1}}},
        BreakCase{"a last line of only a colour sequence is not passed",
                  "ab\n\033[0m",
                  80,
                  {},
                  {{"ab", 2, 0, 0}}},
        BreakCase{"one column: a character a line, no room for the mark",
                  "ab\n",
                  1,
                  {},
                  {{"a", 1, 0, 0}, {"b", 1, 1, 0}}},
        BreakCase{"two columns: a character and the mark",
                  "abc\n",
                  2,
                  {},
                  {{"a\\", 2, 0, 0}, {"b\\", 2, 1, 0}, {"c", 1, 2, 0}}},
        BreakCase{"one column: a caret form is split, never an empty line",
                  "\001b\n",
                  1,
                  {},
                  {{"^", 1, 0, 0}, {"A", 1, 0, 0}, {"b", 1, 1, 0}}},
        BreakCase{"one column: a TAB that does not fit ends the line",
                  "a\tb\n",
                  1,
                  {},
                  {{"a", 1, 0, 0}, {"b", 1, 2, 0}}}),
    [](const testing::TestParamInfo<BreakCase> &info) { return std::to_string(info.index); });

TEST(LineBreaker, NoMarkOnTheLastScreenRow)
{
  fresh_windows(80, 24);
  TestNode n(rep('a', 85) + "\n");
  WINDOW win{};
  win.width = 80;
  win.height = 1;
  // Row 23 is the bottom row of the 24-row screen, and writing its last cell makes many terminals
  // scroll. The line still breaks after 79 characters, but no "\" follows them.
  win.first_row = 23;
  win.node = &n.node;
  Collected c{n.node.contents, {}};
  process_node_text(&win, n.node.contents, 0, collect, &c);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].text, rep('a', 79));
}

class Utf8 : public testing::Test {
 protected:
  void SetUp() override
  {
    // A skip in SetUp keeps the test body from running, so a system without this locale reports no
    // failure.
    if (!setlocale(LC_ALL, "C.UTF-8"))
      GTEST_SKIP() << "no C.UTF-8 locale";
  }
  // This runs after a skip too. Tests that follow expect the C locale, in which bytes are not
  // joined into wide characters.
  void TearDown() override { setlocale(LC_ALL, "C"); }
};

TEST_F(Utf8, WideCharactersCountTwoColumnsAndMoveWhole)
{
  std::string wide = "\xe4\xb8\x80";  // U+4E00, two columns
  std::string text;
  for (int i = 0; i < 6; i++)
    text += wide;
  auto lines = lay_out(text + "\n", 10);
  ASSERT_EQ(lines.size(), 2u);
  // Nine columns are usable. Four characters take eight of them, and the fifth would need columns
  // 8 and 9, so it moves down whole. The mark follows directly, which makes 9 columns, and the
  // next line starts at 4 * 3 = 12 bytes.
  EXPECT_EQ(lines[0].text, wide + wide + wide + wide + "\\");
  EXPECT_EQ(lines[0].columns, 9u);
  EXPECT_EQ(lines[1].text, wide + wide);
  EXPECT_EQ(lines[1].start, 12);
}

TEST_F(Utf8, AWideCharacterWiderThanTheWindowTakesALineUnshown)
{
  std::string wide = "\xe4\xb8\x80";
  // The character needs two columns and the window has one. It still uses up a line and its three
  // bytes, so the walk moves on and "b" starts at offset 4; without that step the breaker could
  // never get past it.
  auto lines = lay_out("a" + wide + "b\n", 1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "");
  // The line shows no column, so that its row is cleared of what it held.
  EXPECT_EQ(lines[1].columns, 0u);
  EXPECT_EQ(lines[1].start, 1);
  EXPECT_EQ(lines[2].start, 4);
  // At width 2 the character fills the window, which leaves no column for the mark.
  lines = lay_out(wide + wide + "\n", 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, wide);
  EXPECT_EQ(lines[1].start, 3);
}

TEST_F(Utf8, CombiningMarksTakeNoColumn)
{
  std::string e_acute = "e\xcc\x81";  // e and U+0301
  std::string text;
  for (int i = 0; i < 9; i++)
    text += e_acute;
  auto lines = lay_out(text + "\n", 10);
  ASSERT_EQ(lines.size(), 1u);
  // Nine pairs are 27 bytes but only nine columns, so they fit in a window of ten.
  EXPECT_EQ(lines[0].columns, 9u);
  // A mark after the last character that fits stays with it.
  lines = lay_out(text + e_acute + "\n", 10);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, text + "\\");
  // The tenth pair moves down with its mark, at offset 9 * 3 = 27, so no accent is parted from its
  // letter.
  EXPECT_EQ(lines[1].text, e_acute);
  EXPECT_EQ(lines[1].start, 27);
}

TEST_F(Utf8, ControlCharactersAreEscaped)
{
  // C1 controls act on the terminal, reordering controls turn the row
  // around; the marks beside them in the code table are ordinary text.
  const struct {
    // An escaped byte takes four columns: "a", two bytes and "b" make 1 + 8 + 1 = 10, and the two
    // controls of three bytes each make 24. In the last row U+200F takes no column, so "|" and
    // U+202F make 2.
    std::string text, shown;
    size_t columns;
  } cases[] = {
      {"a\xc2\x9b"
       "b",
       "a\\302\\233b", 10},
      {"a\xe2\x80\xae"
       "b",
       "a\\342\\200\\256b", 14},
      {"\xe2\x80\xaa\xe2\x81\xa9", "\\342\\200\\252\\342\\201\\251", 24},
      {"\xe2\x80\x8f|\xe2\x80\xaf", "\xe2\x80\x8f|\xe2\x80\xaf", 2},
  };
  for (const auto &c : cases) {
    auto lines = lay_out(c.text + "\n", 80);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.shown);
    EXPECT_EQ(lines[0].columns, c.columns) << c.shown;
  }
}

TEST_F(Utf8, HiddenMalformedBytesSendNoC1Control)
{
  // A sequence cut short by the end of the text takes no column; its raw
  // bytes may go out, but never one of 0x80 to 0x9F.
  auto lines = lay_out("ab\xe2\x9b", 80);
  ASSERT_EQ(lines.size(), 1u);
  // 0x9B is itself a C1 control to a terminal that reads single bytes, so it is left out, while
  // 0xE2 may pass.
  EXPECT_EQ(lines[0].text, "ab\xe2");
  EXPECT_EQ(lines[0].columns, 2u);
  // The option is on for this one layout only. It makes the same byte appear in its octal form.
  show_malformed_multibyte_p = 1;
  lines = lay_out("ab\xe2\x9b", 80);
  show_malformed_multibyte_p = 0;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "ab\xe2\\233");
}

TEST_F(Utf8, PrintableLatinPassesAsItIs)
{
  auto lines = lay_out("caf\xc3\xa9\n", 80);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "caf\xc3\xa9");
  EXPECT_EQ(lines[0].columns, 4u);
}

struct LineStartsFixture : testing::Test {
  // Builds the screen at the given width and gives the node to the window, which lays the text out
  // at once. The window points into the node, so the fixture owns it for the length of the test.
  void show(const std::string &text, size_t width = 10)
  {
    fresh_windows(static_cast<int>(width), 24);
    node = std::make_unique<TestNode>(text);
    window_set_node_of_window(windows, &node->node);
  }
  std::unique_ptr<TestNode> node;
};

TEST_F(LineStartsFixture, TableOfStartsAndLogicalLines)
{
  show("abcdefghijkl\nxy\n");
  // At width 10 the first logical line breaks after nine characters, so the starts are 0, 9 and
  // 13, with a null pointer after the last.
  ASSERT_EQ(windows->line_count, 3u);
  EXPECT_EQ(windows->line_starts[0] - node->node.contents, 0);
  EXPECT_EQ(windows->line_starts[1] - node->node.contents, 9);
  EXPECT_EQ(windows->line_starts[2] - node->node.contents, 13);
  EXPECT_EQ(windows->line_starts[3], nullptr);
  EXPECT_EQ(windows->log_line_no[0], 0u);
  EXPECT_EQ(windows->log_line_no[1], 0u);
  EXPECT_EQ(windows->log_line_no[2], 1u);
  EXPECT_EQ(window_log_to_phys_line(windows, 1), 2u);
  EXPECT_EQ(window_log_to_phys_line(windows, 7), 0u);
}

TEST_F(LineStartsFixture, ManyLinesGrowTheTable)
{
  std::string text;
  for (int i = 0; i < 250; i++)
    text += "x\n";
  show(text);
  ASSERT_EQ(windows->line_count, 250u);
  // Each line is two bytes, so the last of the 250 starts at 249 * 2. The closing null pointer has
  // to survive the growth as well.
  EXPECT_EQ(windows->line_starts[249] - node->node.contents, 498);
  EXPECT_EQ(windows->line_starts[250], nullptr);
}

TEST_F(LineStartsFixture, EmptyNodeHasNoLinesAndColumnZero)
{
  show("");
  EXPECT_EQ(windows->line_count, 0u);
  // Even without lines the table exists and holds its closing null pointer, so code that walks it
  // needs no special case. Column, goal and line of the point all come out as 0 here.
  ASSERT_NE(windows->line_starts, nullptr);
  EXPECT_EQ(windows->line_starts[0], nullptr);
  EXPECT_EQ(window_get_cursor_column(windows), 0);
  EXPECT_EQ(windows->line_map.used, 0u);
  EXPECT_EQ(window_chars_to_goal(windows, 5), 0);
  EXPECT_EQ(window_line_of_point(windows), 0);
}

TEST_F(LineStartsFixture, TabColumnsAndCursor)
{
  show("abcdefgh\tz\n", 40);
  windows->point = 8;  // the TAB, columns 8 to 15
  // On a TAB the cursor stands on the last column the TAB covers, not the first.
  EXPECT_EQ(window_get_cursor_column(windows), 15);
  windows->point = 9;
  EXPECT_EQ(window_get_cursor_column(windows), 16);
  EXPECT_EQ(window_end_of_line(windows), 10);
  // Column 12 lies inside the TAB, so the answer is the TAB's own offset, 8. A goal beyond the
  // line stops at the newline, offset 10.
  EXPECT_EQ(window_chars_to_goal(windows, 12), 8);
  EXPECT_EQ(window_chars_to_goal(windows, 99), 10);
}

TEST_F(LineStartsFixture, TheCursorPassesOverCombiningMarks)
{
  // This fixture does not restore the locale, so the test sets it back itself at its end.
  if (!setlocale(LC_ALL, "C.UTF-8"))
    GTEST_SKIP() << "no C.UTF-8 locale";
  show("cafe\xcc\x81s\n", 40);
  windows->point = 6;  // the s after e and U+0301
  EXPECT_EQ(window_get_cursor_column(windows), 4);
  // Asking for the column also moves the point: offset 4 is the first byte of U+0301, so the point
  // goes back to the "e" at 3. Callers cannot treat the function as a plain query.
  windows->point = 4;  // inside the mark: the cursor is on its e
  EXPECT_EQ(window_get_cursor_column(windows), 3);
  EXPECT_EQ(windows->point, 3);
  // The mark's two bytes count in offsets but not in columns: the newline is at offset 7 and
  // column 5.
  EXPECT_EQ(window_end_of_line(windows), 7);
  windows->point = 7;
  EXPECT_EQ(window_get_cursor_column(windows), 5);
  setlocale(LC_ALL, "C");
}

TEST_F(LineStartsFixture, ScrollStepAndCentring)
{
  std::string text;
  for (int i = 0; i < 100; i++)
    text += "line\n";
  show(text, 80);
  ASSERT_EQ(windows->height, 22u);
  windows->height = 20;
  windows->point = 20 * 5;  // line 20: one below the window
  window_adjust_pagetop(windows);
  EXPECT_EQ(windows->pagetop, 1);
  windows->point = 25 * 5;  // five below the last row (20)
  window_adjust_pagetop(windows);
  EXPECT_EQ(windows->pagetop, 25 - 9);
}

}  // namespace

// The column map is kept between calls, and here neither the node nor the line index changes. Only
// the new layout tells that the map is stale; if it were reused, it would still cover the short
// wrapped piece of the 30 characters.
TEST_F(LineStartsFixture, ANewLayoutVoidsTheColumnMap)
{
  show(std::string(30, 'a') + "\n", 10);
  windows->point = 0;
  window_compute_line_map(windows);
  const size_t wrapped = windows->line_map.used;
  window_toggle_wrap(windows);  // the same node and line, now one screen line
  // The point goes back to the start so that both maps describe the first screen line.
  windows->point = 0;
  window_compute_line_map(windows);
  EXPECT_GT(windows->line_map.used, wrapped);
}
