/*
 * Drives the forward and backward node walkers over small fixture documents and checks the
 * returned code, the message on stderr, and the node, point and history left in the window. Apart
 * from the check of last_node_p, each test puts a starting node in the first window with show,
 * runs a walker through walk, and reads the outcome with shown or history. The tests share the
 * window list and the global scroll_last_node, so a walk starts from wherever the previous one in
 * the same test ended unless show is called again.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/walk.h"
#include "keys/variables.h"
#include "motion_support.h"
#include "screen/display.h"
#include "screen/window.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "support/session.h"

namespace {

// One window on the test terminal with a fresh history, showing a node of
// a motion fixture.
struct Walk : testing::Test {
  void SetUp() override
  {
    fresh_screen();
    // Two tests overwrite this global. Without the saved value, a later test would run with
    // whatever setting was left behind.
    saved_last = scroll_last_node;
  }
  void TearDown() override
  {
    scroll_last_node = saved_last;
    forget_all_histories();
  }
  // ASSERT_NE returns from the function it stands in, which requires this helper to return void.
  void show(const char *file, const char *name)
  {
    NODE *node = info_get_node(motion_fixture(file).c_str(), name, NODE_SCAN_DEFAULT);
    ASSERT_NE(node, nullptr) << name;
    info_set_node_of_window(1, windows, node);
  }
  // Runs a walk and returns what it reported.
  std::string walk(int (*walker)(WINDOW *, int), int behaviour, int *result)
  {
    info_error_was_printed = 0;
    testing::internal::CaptureStderr();
    {
      // The inner block ends the life of quiet before the captured stderr is fetched below.
      OutputCapture quiet;
      *result = walker(windows, behaviour);
    }
    return testing::internal::GetCapturedStderr();
  }
  std::string shown() const { return windows->node->nodename; }
  INFO_WINDOW *history() const { return get_info_window_of_window(windows); }
  int saved_last = 0;
};

TEST_F(Walk, LastNodes)
{
  const struct {
    const char *name;
    int last;
  } cases[] = {
      {"Top", 0},       // it has a Next
      {"Appendix", 1},  // no Next, Up is Top, even with a menu
      {"Section", 0},   // no Next, Up is Chapter
      {"Deep", 0},
  };
  for (const auto &c : cases) {
    NODE *node = info_get_node(motion_fixture("motion.info").c_str(), c.name, NODE_SCAN_DEFAULT);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(last_node_p(node), c.last) << c.name;
    // No window was given this node, so the test frees it itself.
    info_free_node(node);
  }
}

TEST_F(Walk, ClimbThatFindsNoWayOnComesBack)
{
  const struct {
    const char *file, *name;
    int last_setting;
  } cases[] = {
      {"motion.info", "Deep", SLN_Stop},  // climbs to Top, whose Up is the dir file
      // A last node that "Scroll" lets the walk go on from, with no Up to take.
      {"cycle.info", "Lone", SLN_Scroll},
  };
  for (const auto &c : cases) {
    show(c.file, c.name);
    scroll_last_node = c.last_setting;
    // A nonzero point makes a reset to the top of the node visible as a failure.
    windows->point = 20;
    // nodes_index counts the entries, so slot number before is the first free one. If it is 1, a
    // failed climb must leave nodes[1] null and current at 0.
    int before = history()->nodes_index;
    int result = 0;
    std::string said = walk(forward_move_node_structure, IS_Continuous, &result);
    EXPECT_EQ(result, 1) << c.name;
    EXPECT_NE(said.find("No more nodes within this document."), std::string::npos) << c.name;
    EXPECT_EQ(shown(), c.name);
    EXPECT_EQ(windows->point, 20) << c.name << ": point stays where it was before the walk";
    EXPECT_EQ(history()->nodes_index, before) << c.name << ": the climbed entries are gone";
    EXPECT_EQ(history()->nodes[before], nullptr) << c.name;
    EXPECT_EQ(history()->current, before - 1) << c.name;
  }
}

// Section has no Next, so the walk climbs to Chapter and goes on to that node's Next, Appendix.
TEST_F(Walk, ClimbPastAParentWhoseNextIsItsFirstItem)
{
  show("motion.info", "Section");
  // Starts at the failure value, so the 0 expected below has to come from the walker.
  int result = 1;
  walk(forward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown(), "Appendix");
}

// Appendix is a last node with a menu. Stop refuses and stays there, Scroll goes on to Deep, and
// Top goes round to the first node.
TEST_F(Walk, ScrollLastNodeSettings)
{
  const struct {
    int setting;
    int result;
    const char *then;
  } cases[] = {
      {SLN_Stop, 1, "Appendix"},
      {SLN_Scroll, 0, "Deep"},
      {SLN_Top, 0, "Top"},
  };
  for (const auto &c : cases) {
    show("motion.info", "Appendix");
    scroll_last_node = c.setting;
    int result = -1;
    walk(forward_move_node_structure, IS_Continuous, &result);
    EXPECT_EQ(result, c.result) << c.setting;
    EXPECT_EQ(shown(), c.then) << c.setting;
  }
}

TEST_F(Walk, BackwardDescendsThroughLastItemsButNotIntoTheParent)
{
  int result = 1;
  show("motion.info", "Appendix");
  walk(backward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown(), "Section");
  show("motion.info", "Long");
  walk(backward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(shown(), "Top") << "a Prev that is the Up is shown, its menu not entered";
  // Starts from Top, where the walk before it ended.
  std::string said = walk(backward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("No `Prev' or `Up' for this node within this document."), std::string::npos);
}

TEST_F(Walk, PageOnlyAndNextOnly)
{
  int result = 0;
  show("motion.info", "Chapter");
  std::string said = walk(forward_move_node_structure, IS_PageOnly, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("You are already at the last page of this node."), std::string::npos);
  said = walk(backward_move_node_structure, IS_PageOnly, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("You are already at the first page of this node."), std::string::npos);
  // The two refused page-only walks left Chapter in the window, so this step starts there, and the
  // step back starts from Appendix.
  walk(forward_move_node_structure, IS_NextOnly, &result);
  EXPECT_EQ(shown(), "Appendix") << "Next, not the menu";
  walk(backward_move_node_structure, IS_NextOnly, &result);
  EXPECT_EQ(shown(), "Chapter") << "Prev, not its last menu item";
  show("motion.info", "Section");
  said = walk(forward_move_node_structure, IS_NextOnly, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("No `Next' pointer for this node."), std::string::npos);
  said = walk(backward_move_node_structure, IS_NextOnly, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("No `Prev' for this node."), std::string::npos);
}

TEST_F(Walk, CyclesEndTheWalk)
{
  int result = 0;
  show("cycle.info", "A");
  std::string said = walk(forward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(said.find("No more nodes within this document."), std::string::npos);
  EXPECT_EQ(shown(), "A");
  // Unlike the forward walk, which reports failure and returns to A, a descent that meets a cycle
  // succeeds and keeps the node it reached.
  show("cycle.info", "C");
  walk(backward_move_node_structure, IS_Continuous, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown(), "D") << "the descent stops where it came round";
}

}  // namespace
