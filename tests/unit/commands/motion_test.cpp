/*
 * Runs the cursor motion commands on a node shown in an 80x24 test screen and checks where point,
 * a byte offset into the node's text, ends up. The Motion fixture shows a text with show() and
 * calls a command with run(), both with terminal output captured. Most tests use the sample text,
 * whose line offsets the expected values are built on. Settings that the commands read are
 * globals, so whatever a test changes has to be put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "commands/motion.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "motion_support.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/window.h"
#include "session/loop.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

// The text is 121 bytes long, so offset 120, its last newline, is the furthest point can go.
// Changing a line shifts the offsets of all lines after it and the expected values with them.
const char *const sample = "alpha beta gamma delta epsilon zeta\n"  // line 0, offset 0
                           "tiny\n"                                 // line 1, offset 36
                           "alpha beta gamma delta epsilon zeta\n"  // line 2, offset 41
                           "\tafter tab \001ctl\n"                  // line 3, offset 77
                           "one\n"                                  // line 4, offset 93
                           "x marks the spot\n"                     // line 5, offset 97
                           "-- ...\n";                              // line 6, offset 114

// An 80x24 screen on the readable test terminal showing one node, with
// cursor motion kept inside the node.
struct Motion : testing::Test {
  void SetUp() override
  {
    use_test_terminal("scrtest");
    fresh_windows(80, 24);
    display_initialize_display(80, 24);
    // Saved so that a test may switch scrolling on and TearDown() still restores the setting.
    saved_scrolls = cursor_movement_scrolls_p;
    cursor_movement_scrolls_p = 0;
    info_explicit_arg = 0;
  }
  void TearDown() override
  {
    cursor_movement_scrolls_p = saved_scrolls;
    info_explicit_arg = 0;
    node.reset();
  }
  // The window refers to the node held by the fixture, which therefore has to live until the next
  // show() or TearDown().
  WINDOW *show(const std::string &text)
  {
    node = std::make_unique<TestNode>(text);
    window_set_node_of_window(windows, &node->node);
    OutputCapture quiet;
    display_update_display(windows);
    return windows;
  }
  // Runs a command with output captured, as the loop would.
  void run(COMMAND_FUNCTION *command, int count)
  {
    OutputCapture quiet;
    command(windows, count, 0);
  }
  std::unique_ptr<TestNode> node;
  int saved_scrolls = 1;
};

// start and expected are byte offsets, not columns: a TAB or a control character counts as one,
// however wide it is on the screen.
struct PointCase {
  const char *what;
  COMMAND_FUNCTION *command;
  long start;
  int count;
  long expected;
};

TEST_F(Motion, CommandsPutPointWhereExpected)
{
  // Forward-word goes to the start of the next word: from 1 in "alpha" to 6, where "beta" begins.
  // Backward-word from 11 with count 2 gets to 6 and stays, as the word at offset 0 is out of its
  // reach. From 110, in the last word, forward-word goes on to the wordless line at 114, but from
  // 116 on that line it does not move.
  const PointCase cases[] = {
      {"forward-char passes a whole TAB", info_forward_char, 77, 1, 78},
      {"backward-char onto a TAB", info_backward_char, 78, 1, 77},
      {"backward-char over a two-column control character", info_backward_char, 89, 1, 88},
      {"forward-char from a line's end", info_forward_char, 35, 1, 36},
      {"backward-char from a line's start", info_backward_char, 36, 1, 35},
      {"negative forward-char goes back", info_forward_char, 5, -2, 3},
      {"forward-word from inside a word", info_forward_word, 1, 1, 6},
      {"forward-word from the blank before a word", info_forward_word, 5, 1, 11},
      {"forward-word across lines", info_forward_word, 31, 1, 36},
      {"backward-word from inside a word", info_backward_word, 8, 1, 6},
      {"backward-word onto a one-letter word at a line's start", info_backward_word, 99, 1, 97},
      {"backward-word stops short of a word at the node start", info_backward_word, 11, 2, 6},
      {"end-of-line", info_end_of_line, 37, 1, 40},
      {"beginning-of-line", info_beginning_of_line, 39, 1, 36},
      {"end-of-node", info_end_of_node, 0, 1, 120},
      {"forward-char at the node's end stays on its last byte", info_forward_char, 120, 3, 120},
      {"backward-char at the node's start", info_backward_char, 2, 5, 0},
      {"forward-word where no word follows keeps its line", info_forward_word, 116, 1, 116},
      {"forward-word where no word follows, from the line before", info_forward_word, 110, 1, 114},
  };
  for (const PointCase &c : cases) {
    WINDOW *w = show(sample);
    w->point = c.start;
    run(c.command, c.count);
    EXPECT_EQ(w->point, c.expected) << c.what;
  }
}

// The octal escape ends after three digits, so "cd" stays text; a hex escape would swallow those
// letters.
TEST_F(Motion, ForwardWordStepsOverAnUndecodableByte)
{
  // The byte after "ab " cannot start a character, so a skip stops on it.
  WINDOW *w = show("ab \377cd ef\n");
  w->point = 0;
  run(info_forward_word, 1);
  EXPECT_EQ(w->point, 3);
  // From the byte at 3 the skip passes "cd" and the blank, to "ef" at 7.
  run(info_forward_word, 1);
  EXPECT_EQ(w->point, 7) << "point does not stay on the byte for ever";
}

TEST_F(Motion, BackwardWordFailsOnAWordAtTheNodeStart)
{
  WINDOW *w = show(sample);
  w->point = 3;
  run(info_backward_word, 1);
  // The first line's start can only be reached by crossing into a line
  // before it, and there is none.
  EXPECT_EQ(w->point, 3);
}

TEST_F(Motion, LineMovesKeepTheGoalColumn)
{
  WINDOW *w = show(sample);
  w->point = 20;  // column 20, in "delta"
  // "tiny" has no column 20, so point lands on its newline, at 36 + 4.
  run(info_next_line, 1);
  EXPECT_EQ(w->point, 36 + 4) << "the short line ends before the column";
  run(info_next_line, 1);
  EXPECT_EQ(w->point, 41 + 20) << "the goal column outlives the short line";
  // Both steps are one command, and the short line between them does not cost the column either.
  run(info_prev_line, 2);
  EXPECT_EQ(w->point, 20);
  // Another command in between starts the next move from the cursor.
  w->goal_column = static_cast<size_t>(-1);
  // Offset 38 is column 2 of "tiny", hence 41 + 2. Had the old goal of 20 survived, point would be
  // at 61.
  w->point = 38;
  run(info_next_line, 1);
  EXPECT_EQ(w->point, 41 + 2);
}

TEST_F(Motion, LineMovesStopAtTheEdgesWithoutScrolling)
{
  WINDOW *w = show(sample);
  w->point = 41;
  run(info_next_line, 100);
  EXPECT_EQ(window_line_of_point(w), 6);
  run(info_prev_line, 100);
  EXPECT_EQ(window_line_of_point(w), 0);
  run(info_prev_line, 1);
  EXPECT_EQ(w->point, 0);
}

TEST_F(Motion, LineMovesThatTheWalkRefusesDoNotMove)
{
  init_messages();
  // TearDown() does not restore this setting, so the test keeps the old value and puts it back
  // itself.
  int saved_behaviour = info_scroll_behaviour;
  cursor_movement_scrolls_p = 1;
  info_scroll_behaviour = IS_PageOnly;
  WINDOW *w = show(sample);
  w->point = 41;
  testing::internal::CaptureStderr();
  run(info_next_line, 100);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("You are already at the last page of this node."), std::string::npos);
  EXPECT_EQ(window_line_of_point(w), 2) << "the move ends where the walk stopped it";
  testing::internal::CaptureStderr();
  run(info_prev_line, 100);
  said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("You are already at the first page of this node."), std::string::npos);
  EXPECT_EQ(window_line_of_point(w), 2);
  info_scroll_behaviour = saved_behaviour;
}

struct WindowLineCase {
  const char *what;
  int count;
  int explicit_arg;
  int pagetop;
  int expected_line;
};

TEST_F(Motion, MoveToWindowLine)
{
  const WindowLineCase cases[] = {
      {"no argument: the middle row", 1, 0, 10, 10 + 11},
      {"-1: the last row", -1, 1, 10, 10 + 21},
      {"0: the top row", 0, 1, 10, 10},
      {"a large argument: the last row", 500, 1, 10, 10 + 21},
      {"a large negative argument: the top row", -500, 1, 10, 10},
      {"past the node's lines: its last line", -1, 1, 50, 59},
  };
  for (const WindowLineCase &c : cases) {
    WINDOW *w = show(numbered_lines(60));
    w->pagetop = c.pagetop;
    // Point goes to the page's first line, so it starts inside the part that is shown.
    w->point = w->line_starts[c.pagetop] - w->node->contents;
    // Set before run(), which leaves this flag alone here; TearDown() clears it.
    info_explicit_arg = c.explicit_arg;
    run(info_move_to_window_line, c.count);
    EXPECT_EQ(window_line_of_point(w), c.expected_line) << c.what;
    EXPECT_EQ(w->point, w->line_starts[c.expected_line] - w->node->contents) << c.what;
  }
}

TEST_F(Motion, BeginningOfNodeResetsTopAndPoint)
{
  WINDOW *w = show(numbered_lines(60));
  w->pagetop = 30;
  w->point = 500;
  // Cleared beforehand, so finding the flag set afterwards shows that the command asked for the
  // redraw.
  w->flags &= ~WINDOW_NEEDS_UPDATE;
  run(info_beginning_of_node, 7);
  EXPECT_EQ(w->point, 0);
  EXPECT_EQ(w->pagetop, 0);
  EXPECT_TRUE(w->flags & WINDOW_NEEDS_UPDATE);
}

TEST_F(Motion, InternalNextLineOnlyWithinTheLineCount)
{
  WINDOW *w = show(numbered_lines(10));
  // Ten lines are numbered 0 to 9, so 10 and -1 are both out of range and leave point at 0, while
  // 6 is reached.
  internal_next_line(w, 10, 0);
  EXPECT_EQ(w->point, 0);
  internal_next_line(w, -1, 0);
  EXPECT_EQ(w->point, 0);
  {
    OutputCapture quiet;
    internal_next_line(w, 6, 0);
  }
  EXPECT_EQ(window_line_of_point(w), 6);
}

}  // namespace
