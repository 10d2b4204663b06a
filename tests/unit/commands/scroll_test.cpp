/*
 * Runs the scrolling commands on a window of numbered lines and checks the top line, the point and
 * the text sent to a test terminal that spells its operations as readable tags such as <DL1>. In
 * the Scroll fixture, start sets up terminal, windows, display and node in that order, top_at
 * brings the window to a known line and draws it, and run executes a command plus a redisplay and
 * returns what was sent. The redisplay sends changes against what was drawn before, so the window
 * must be drawn up to date before output is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/scroll.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "motion_support.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/pagetop.h"
#include "screen/window.h"
#include "session/loop.h"
#include "store/diag.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

size_t
count_of(const std::string &text, const std::string &what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    n++;
  return n;
}

// A screen of ROWS rows on the readable test terminal showing a node of
// 100 numbered lines in one window of rows - 2 text rows.
struct Scroll : testing::Test {
  void SetUp() override { start(24); }
  // Kept apart from SetUp so that a test can begin again with another screen height.
  void start(int rows)
  {
    init_messages();
    use_test_terminal("scrtest", 80, rows);
    fresh_windows(80, rows);
    display_initialize_display(80, rows);
    node = std::make_unique<TestNode>(numbered_lines(100));
    window_set_node_of_window(windows, &node->node);
    // The first full drawing is thrown away; otherwise it would be counted as output of the first
    // command.
    OutputCapture quiet;
    display_update_display(windows);
    info_explicit_arg = 0;
  }
  void TearDown() override
  {
    info_explicit_arg = 0;
    // Commands given a typed size leave it in these globals, where it would change the distance
    // scrolled in later tests.
    default_window_size = -1;
    default_scroll_size = -1;
    node.reset();
  }
  // What a command sends, its own redraws and the next redisplay together.
  std::string run(COMMAND_FUNCTION *command, int count, int explicit_arg = 0)
  {
    // Commands tell a typed count from a default one by this flag, not by the number:
    // info_redraw_display with 1 and no flag clears the screen, while a flagged 3 moves the
    // point's line to row 3.
    info_explicit_arg = explicit_arg;
    std::string sent = output_of([&] {
      command(windows, count, 0);
      display_update_display(windows);
    });
    info_explicit_arg = 0;
    return sent;
  }
  void top_at(int line)
  {
    windows->pagetop = line;
    // line_starts holds pointers into the text, so subtracting contents gives the offset that
    // point needs.
    windows->point = windows->line_starts[line] - windows->node->contents;
    // pagetop was written directly, so the window has to be marked for the redisplay below.
    windows->flags |= WINDOW_NEEDS_UPDATE;
    OutputCapture quiet;
    display_update_display(windows);
  }
  std::unique_ptr<TestNode> node;
};

struct TerminalScrollCase {
  const char *what;
  COMMAND_FUNCTION *command;
  int count;
  const char *line_op;  // what the terminal is told, or null for nothing
  size_t rows_drawn;    // text rows sent afterwards
};

// Scrolling by n keeps 22 - n rows. With 19 lines three rows stay and the terminal moves them;
// with 20 just two would stay, so no line operation is sent and the 22 rows are written afresh.
TEST_F(Scroll, TerminalScrollsOnlyWhenEnoughRowsStay)
{
  const TerminalScrollCase cases[] = {
      {"one line scrolls and draws one row", info_down_line, 1, "<DL1>", 1},
      {"one line back", info_up_line, 1, "<AL1>", 1},
      {"half the window scrolls", info_down_line, 11, "<DL11>", 11},
      {"half the window back", info_up_line, 11, "<AL11>", 11},
      {"three rows of 22 kept still pay", info_down_line, 19, "<DL19>", 19},
      {"two rows of 22 kept do not", info_down_line, 20, nullptr, 22},
  };
  for (const TerminalScrollCase &c : cases) {
    top_at(40);
    std::string sent = run(c.command, c.count);
    if (c.line_op) {
      EXPECT_NE(sent.find(c.line_op), std::string::npos) << c.what << ": " << sent;
    } else {
      EXPECT_EQ(sent.find("<DL"), std::string::npos) << c.what;
      EXPECT_EQ(sent.find("<AL"), std::string::npos) << c.what;
    }
    // A numbered line contains "line " once, so the count is the number of text rows written.
    EXPECT_EQ(count_of(sent, "line "), c.rows_drawn) << c.what;
  }
}

TEST_F(Scroll, SetWindowPagetopClampsAndKeepsPointInside)
{
  top_at(40);
  set_window_pagetop(windows, -5);
  EXPECT_EQ(windows->pagetop, 0);
  EXPECT_EQ(window_line_of_point(windows), 0) << "point left the window and came to its top";
  set_window_pagetop(windows, 500);
  EXPECT_EQ(windows->pagetop, 99);
  // Moves away first, so that the call with 100 is a real change of top.
  set_window_pagetop(windows, 0);
  set_window_pagetop(windows, 100);
  EXPECT_EQ(windows->pagetop, 100) << "a top just past the last line is kept";
  EXPECT_EQ(window_line_of_point(windows), 99);
}

// A screenful is the 22 rows less 2, so 60 goes to 80. The next would be 100, but forward
// scrolling stops at 98.
TEST_F(Scroll, ScreenfulsLeaveTwoLinesThenReachTheEnd)
{
  top_at(60);
  run(info_scroll_forward, 1);
  EXPECT_EQ(windows->pagetop, 80);
  run(info_scroll_forward, 1);
  EXPECT_EQ(windows->pagetop, 98) << "the last screenful shows the last two lines";
  // Page-only scrolling cannot leave the node: point goes to its end.
  testing::internal::CaptureStderr();
  run(info_scroll_forward_page_only, 1);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("You are already at the last page of this node."), std::string::npos);
  EXPECT_EQ(windows->point, windows->node->nodelen - 1);

  top_at(40);
  run(info_scroll_backward, 1);
  EXPECT_EQ(windows->pagetop, 20);
  EXPECT_EQ(windows->point, windows->line_starts[20] - windows->node->contents);
  top_at(0);
  testing::internal::CaptureStderr();
  run(info_scroll_backward_page_only, 1);
  said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("You are already at the first page of this node."), std::string::npos);
  EXPECT_EQ(windows->point, 0);
}

TEST_F(Scroll, ScreenfulsOfATwoRowWindowStillMove)
{
  // grow-window may shrink a window of two to two rows.
  ASSERT_NE(window_make_window(windows->node), nullptr);
  // height is unsigned, so the difference is cast to int before it is negated.
  window_change_window_height(windows, -static_cast<int>(windows->height - 2));
  ASSERT_EQ(windows->height, 2u);
  top_at(10);
  // Two rows less the two kept would be a move of 0; the step is at least one line.
  run(info_scroll_forward, 1);
  EXPECT_EQ(windows->pagetop, 11);
  run(info_scroll_backward, 1);
  EXPECT_EQ(windows->pagetop, 10);
}

TEST_F(Scroll, TypedArgumentsAndTheFixedWindowSize)
{
  top_at(10);
  run(info_scroll_forward, 5, 1);
  EXPECT_EQ(windows->pagetop, 15);
  run(info_scroll_forward, 200, 1);
  EXPECT_EQ(windows->pagetop, 98) << "an argument never leaves the node";

  top_at(10);
  run(info_scroll_forward_set_window, 5, 1);
  EXPECT_EQ(windows->pagetop, 15);
  // The typed 5 has become the window size, so plain scrolling moves by 5 in both directions.
  run(info_scroll_forward, 1);
  EXPECT_EQ(windows->pagetop, 20);
  run(info_scroll_backward, 1);
  EXPECT_EQ(windows->pagetop, 15);
  run(info_scroll_backward_set_window, 0, 1);
  EXPECT_EQ(default_window_size, 0);
  // The top was still 15, since an argument of 0 scrolls nothing; a screenful of 20 then gives 35.
  run(info_scroll_forward, 1);
  EXPECT_EQ(windows->pagetop, 35) << "an argument of 0 restores screenfuls";
  run(info_scroll_forward, -2, 1);
  EXPECT_EQ(windows->pagetop, 33) << "a negative count scrolls the other way";
}

TEST_F(Scroll, HalfScreenMovesHalfTheWholeScreen)
{
  // Ends the 24-row setup before starting one of 25 rows. The framework calls TearDown once more
  // at the end, which is harmless because it resets values and an empty pointer.
  TearDown();
  start(25);
  top_at(0);
  run(info_scroll_half_screen_down, 1);
  // 25 rows halved and rounded up give 13. Half of the window's 23 text rows would give at most
  // 12, so the whole screen is what counts.
  EXPECT_EQ(windows->pagetop, 13);
  run(info_scroll_half_screen_up, 1);
  EXPECT_EQ(windows->pagetop, 0);
  run(info_scroll_half_screen_down, 4, 1);
  EXPECT_EQ(windows->pagetop, 4);
  run(info_scroll_half_screen_down, 1);
  EXPECT_EQ(windows->pagetop, 8) << "the typed size stays";
}

TEST_F(Scroll, DownLineStopsTwoLinesBeforeTheEnd)
{
  top_at(90);
  run(info_down_line, 50);
  EXPECT_EQ(windows->pagetop, 98);
  run(info_up_line, 500);
  EXPECT_EQ(windows->pagetop, 0);
}

TEST_F(Scroll, RedrawDisplayPutsPointsLineOnARow)
{
  top_at(40);
  windows->point = windows->line_starts[50] - windows->node->contents;
  // A negative argument counts rows from the bottom: -1 is row 21 of rows 0 to 21, so the top is
  // 50 - 21 = 29.
  run(info_redraw_display, -1, 1);
  EXPECT_EQ(windows->pagetop, 50 - 21);
  run(info_redraw_display, 0, 1);
  EXPECT_EQ(windows->pagetop, 50);
  run(info_redraw_display, 3, 1);
  EXPECT_EQ(windows->pagetop, 47);
  std::string sent = run(info_redraw_display, 1);
  EXPECT_EQ(sent.find("<cl>"), 0u) << "without an argument the screen is cleared";
  EXPECT_EQ(count_of(sent, "line "), 22u);
}

}  // namespace

// C-n on the last row of a full window: the terminal moves the rows, and only
// the row that comes into view and the mode line are written.
TEST(LineScroll, NextLineAtTheBottomWritesOnlyTheNewRow)
{
  struct {
    int columns, rows;
  } sizes[] = {{80, 24}, {200, 60}};
  for (auto size : sizes) {
    init_messages();
    use_test_terminal("scrtest", size.columns, size.rows);
    fresh_windows(size.columns, size.rows);
    display_initialize_display(size.columns, size.rows);
    TestNode node(numbered_lines(200));
    window_set_node_of_window(windows, &node.node);
    long height = static_cast<long>(windows->height);
    {
      OutputCapture quiet;
      display_update_display(windows);
      // height - 1 steps bring the cursor from the first row to the last without scrolling, which
      // the assertion on pagetop confirms.
      for (long i = 0; i + 1 < height; i++)
        info_next_line(windows, 1, 0);
      display_update_display(windows);
    }
    ASSERT_EQ(windows->pagetop, 0);
    std::string sent = output_of([] {
      info_next_line(windows, 1, 0);
      display_update_display(windows);
    });
    EXPECT_EQ(windows->pagetop, 1);
    long last_row = static_cast<long>(windows->first_row) + height - 1;
    std::string expected = "<0;0><DL1><" + std::to_string(last_row) + ";0><AL1>" + "<" +
                           std::to_string(last_row) + ";0>" + "line " + std::to_string(height) +
                           "<" + std::to_string(last_row + 1) + ";0><mr>" + windows->modeline +
                           "<me>";
    EXPECT_EQ(sent.substr(0, expected.size()), expected) << size.columns << "x" << size.rows;
    // Past the mode line only the cursor is placed.
    std::string rest = sent.substr(std::min(expected.size(), sent.size()));
    EXPECT_EQ(rest.find("line"), std::string::npos) << rest;
    // The node ends with this pass of the loop, so the window has to let go of it first.
    window_set_node_of_window(windows, nullptr);
  }
}
