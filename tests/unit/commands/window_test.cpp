/*
 * Runs the window commands on a test terminal and checks which window becomes active, how far a
 * window scrolls and what remains after splits and deletions. The fixture gives each test a fresh
 * screen with one window on numbered text, and its helpers call the commands with the output
 * captured. The commands work on globals such as windows, active_window and echo_area_is_active,
 * so the tests read their results there and the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/window.h"
#include "keys/command-table.h"
#include "motion_support.h"
#include "screen/display.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/loop.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

// Windows on the test terminal over one node of 100 lines, with
// histories, and no echo-area read unless a test starts one.
struct WindowCommands : testing::Test {
  void SetUp() override
  {
    // The screen comes first, because it sets up the window that receives the node below.
    fresh_screen();
    text = std::make_unique<TestNode>(numbered_lines(100));
    // The history owns what it is given: it gets its own record.
    info_set_node_of_window(1, windows, info_copy_node(&text->node));
    echo_area_is_active = 0;
    info_explicit_arg = 0;
  }
  void TearDown() override
  {
    echo_area_is_active = 0;
    forget_all_histories();
    fresh_windows(80, 24);
    // The text goes last, after the histories and windows that were given a node made from it.
    text.reset();
  }
  // Splits the active window; the new one is the next in the chain.
  WINDOW *split()
  {
    OutputCapture quiet;
    info_split_window(active_window, 1, 0);
    // The split leaves the old window active, so the new one is found behind it.
    return active_window->next;
  }
  void run(COMMAND_FUNCTION *command, WINDOW *window, int count)
  {
    OutputCapture quiet;
    command(window, count, 0);
  }
  std::unique_ptr<TestNode> text;
};

TEST_F(WindowCommands, NextAndPrevWindowPassTheEchoAreaDuringARead)
{
  WINDOW *first = windows;
  WINDOW *second = split();
  ASSERT_NE(second, nullptr);
  run(info_next_window, first, 3);
  EXPECT_EQ(active_window, second) << "1, 2, 1, 2";

  // During a read the echo area joins the ring after the last window: first, second, echo area,
  // first.
  echo_area_is_active = 1;
  run(info_next_window, second, 1);
  EXPECT_EQ(active_window, the_echo_area);
  run(info_next_window, the_echo_area, 1);
  EXPECT_EQ(active_window, first);
  run(info_prev_window, first, 1);
  EXPECT_EQ(active_window, the_echo_area);
  run(info_prev_window, the_echo_area, 1);
  EXPECT_EQ(active_window, second);

  echo_area_is_active = 0;
  // active_window is second here, so the result shows that the step starts from the window passed
  // in. One step back from second would have given first.
  run(info_prev_window, first, 1);
  EXPECT_EQ(active_window, second) << "from the first window to the last";
  run(info_next_window, second, -1);
  EXPECT_EQ(active_window, first) << "a negative count goes back";
}

TEST_F(WindowCommands, OneWindowRefusesUnlessAReadIsActive)
{
  testing::internal::CaptureStderr();
  run(info_next_window, windows, 1);
  run(info_delete_window, windows, 1);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Only one window."), std::string::npos);
  EXPECT_NE(said.find("Cannot delete the last window."), std::string::npos);
  // With a read active the echo area is a second stop, so the same command no longer refuses.
  echo_area_is_active = 1;
  run(info_next_window, windows, 1);
  EXPECT_EQ(active_window, the_echo_area);
}

TEST_F(WindowCommands, ScrollOtherWindowFromTheLastScrollsTheOneBefore)
{
  WINDOW *first = windows;
  WINDOW *third = split();
  // Each split puts the new window right after the active one, so this one lands between first and
  // third.
  WINDOW *second = split();
  ASSERT_TRUE(first && second && third);
  ASSERT_EQ(first->next, second);
  ASSERT_EQ(second->next, third);
  int before = second->pagetop;
  run(info_scroll_other_window, third, 1);
  // A page is the height less two, so two lines of the old page stay in view.
  EXPECT_EQ(second->pagetop, before + static_cast<int>(second->height) - 2);
  EXPECT_EQ(third->pagetop, 0);
  run(info_scroll_other_window_backward, third, 1);
  EXPECT_EQ(second->pagetop, before);
  run(info_scroll_other_window, first, 1);
  EXPECT_GT(second->pagetop, before) << "from any other window, the next one";
}

TEST_F(WindowCommands, SplittingAnInternalNodeShowsAnOrdinaryOne)
{
  std::string path = motion_fixture("motion.info");
  NODE *top = info_get_node(path.c_str(), "Top", NODE_SCAN_DEFAULT);
  ASSERT_NE(top, nullptr);
  info_set_node_of_window(1, windows, top);
  TestNode help("The help text.\n", "", "*Help*");
  help.node.flags = NF_INTERNAL;
  // The help node is set on the window only and never enters the history, where Top remains the
  // latest node. The split has to fall back on that one.
  window_set_node_of_window(windows, &help.node);
  WINDOW *made = split();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(std::string(made->node->nodename), "Top");
  EXPECT_FALSE(made->node->flags & NF_INTERNAL);
  EXPECT_NE(get_info_window_of_window(made), nullptr) << "the new window has a history";
  // help is a local of this test, so the window must stop showing it before it goes out of scope.
  window_set_node_of_window(windows, top);
}

TEST_F(WindowCommands, KeepOneWindowDeletesAllOthers)
{
  split();
  WINDOW *middle = split();
  run(info_next_window, windows, 1);
  ASSERT_EQ(active_window, middle);
  run(info_keep_one_window, middle, 1);
  EXPECT_EQ(windows, middle);
  EXPECT_EQ(middle->next, nullptr);
  // The kept window lay below another one; it has to move up to row 0 as well as grow.
  EXPECT_EQ(middle->first_row, 0u);
  EXPECT_EQ(middle->height, 22u);
  EXPECT_EQ(info_windows_index, 1) << "the deleted windows' histories are gone";
}

TEST_F(WindowCommands, ToggleRegexpSaysWhichSearchesFollow)
{
  EXPECT_EQ(use_regex, 1);
  run(info_toggle_regexp, windows, 1);
  EXPECT_EQ(use_regex, 0);
  // The second toggle also restores the global for the tests that follow.
  run(info_toggle_regexp, windows, 1);
  EXPECT_EQ(use_regex, 1);
}

}  // namespace
