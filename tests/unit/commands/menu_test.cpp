#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "keys/command-table.h"
#include "keys/keymap.h"
#include "screen/display.h"
#include "screen/window.h"
#include "session/history.h"
#include "session/input.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

class MenuCommands : public ::testing::Test {
 protected:
  void SetUp() override
  {
    static bool maps = false;
    if (!maps) {
      setenv("KEYMINT", "/nonexistent/refs-test-keys", 1);
      initialize_info_keymaps();
      maps = true;
    }
    fresh_screen();
    info_clear_pending_input();
    info_error_was_printed = 0;
    std::string path = std::string(TEST_SOURCE_DIR) + "/fixtures/refs/refs.info";
    NODE *top = info_get_node(path.c_str(), "Top", NODE_SCAN_DEFAULT);
    ASSERT_NE(top, nullptr);
    info_set_node_of_window(0, active_window, top);
  }
  void TearDown() override { forget_all_histories(); }
  static void at_line(int line)
  {
    active_window->point = active_window->line_starts[line] - active_window->node->contents;
  }
  static void type(const std::string &keys)
  {
    for (char c : keys)
      info_push_typeahead(static_cast<unsigned char>(c));
  }
  static std::string shown() { return active_window->node->nodename; }
};

struct LineCase {
  int line;
  const char *expected;
};

TEST_F(MenuCommands, TheReferenceOnPointsLineIsFollowedWithoutAsking)
{
  // Display lines of Top: 5 and 6 hold the cross references to Beta and
  // Gamma, 10 to 12 the menu items Alpha, Beta and Gamma.
  const LineCase cases[] = {
      {11, "Beta"},  {10, "Alpha"},
      {12, "Gamma"}, {5, "Beta"},  // a plain line: the nearest cross reference
      {6, "Gamma"},  {2, "Beta"},  // far above all of them: still the nearest
  };
  NODE *top = active_window->node;
  for (const LineCase &c : cases) {
    info_set_node_of_window(1, active_window, top);
    at_line(c.line);
    info_select_reference_this_line(active_window, 1, '\r');
    EXPECT_EQ(shown(), c.expected) << "line " << c.line;
  }
}

TEST_F(MenuCommands, FollowingACrossReferencePutsPointOnItsLabelText)
{
  at_line(6);
  info_select_reference_this_line(active_window, 1, '\r');
  ASSERT_EQ(shown(), "Gamma");
  std::string text(active_window->node->contents, active_window->node->nodelen);
  EXPECT_EQ(active_window->point, static_cast<long>(text.find("the third one")));
}

TEST_F(MenuCommands, AnEmptyAnswerTakesTheItemOfPointsLine)
{
  at_line(12);
  type("\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Gamma");
}

TEST_F(MenuCommands, OnTheFirstLineThereIsNoDefaultAndAnEmptyAnswerDoesNothing)
{
  NODE *top = active_window->node;
  active_window->point = 0;
  type("\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(active_window->node, top);
  EXPECT_EQ(info_error_was_printed, 0);
}

TEST_F(MenuCommands, ATypedLabelIsFollowedAndAnAbortLeavesTheNode)
{
  type("Beta\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Beta");
  NODE *beta = active_window->node;
  type("\007");
  info_xref_item(active_window, 1, 'f');
  EXPECT_EQ(active_window->node, beta);
  EXPECT_EQ(info_error_was_printed, 1);
}

TEST_F(MenuCommands, FindMenuPutsPointAfterTheMenuLine)
{
  info_find_menu(active_window, 1, 0);
  std::string text(active_window->node->contents, active_window->node->nodelen);
  EXPECT_EQ(active_window->point, static_cast<long>(text.find("* Menu:") + 7));
}

}  // namespace

namespace {

TEST_F(MenuCommands, AByteExactLabelWinsThenTheNearestEqualButForCase)
{
  std::string path = std::string(TEST_SOURCE_DIR) + "/fixtures/refs/case.info";
  NODE *top = info_get_node(path.c_str(), "Top", NODE_SCAN_DEFAULT);
  ASSERT_NE(top, nullptr);
  info_set_node_of_window(1, active_window, top);
  std::string text(top->contents, top->nodelen);

  // On the lower-case item's line "Foo" is not the default's label: the
  // label equal to it byte for byte wins over the nearer one.
  active_window->point = static_cast<long>(text.find("* foo"));
  type("Foo\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Upper");

  // The default's own label is followed whatever is nearer.
  info_set_node_of_window(1, active_window, top);
  active_window->point = static_cast<long>(text.find("* Foo"));
  type("Foo\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Upper");

  // Below the menu there is no default: the exact label wins, and of the
  // labels equal but for case the one whose end is nearer.
  info_set_node_of_window(1, active_window, top);
  active_window->point = static_cast<long>(text.size()) - 1;
  type("foo\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Lower");
  info_set_node_of_window(1, active_window, top);
  active_window->point = static_cast<long>(text.size()) - 1;
  type("FOO\r");
  info_menu_item(active_window, 1, 'm');
  EXPECT_EQ(shown(), "Upper");
}

}  // namespace
