// Searching a whole document from a window: the walk over the other nodes,
// the wrap note, the starting node searched once, and a C-g that stops it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/search.h"
#include "screen/display.h"
#include "screen/message.h"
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

std::string
fixture(const std::string &name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/search/" + name;
}

class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    fresh_screen();
    info_clear_pending_input();
  }
  void TearDown() override { info_clear_pending_input(); }

  // Shows nodename of search.info in the first window with the point on
  // the first byte of text (or at the body's start without text).
  void show(const char *nodename, const char *text = nullptr, const char *file = "search.info")
  {
    NODE *node = info_get_node(fixture(file).c_str(), nodename, NODE_SCAN_DEFAULT);
    ASSERT_NE(node, nullptr) << nodename;
    window_set_node_of_window(windows, node);
    remember_window_and_node(windows, node);
    const char *at = text ? strstr(node->contents, text) : nullptr;
    windows->point = at ? at - node->contents : node->body_start;
  }

  std::string echo_text()
  {
    NODE *node = the_echo_area->node;
    return node && node->contents ? std::string(node->contents, node->nodelen) : "";
  }

  std::string text_at_point(size_t n)
  {
    return std::string(windows->node->contents + windows->point, n);
  }
};

TEST_F(WalkTest, FindsInLaterNodesAndWrapsWithTheNote)
{
  struct Case {
    const char *from_node, *from_text, *string;
    int dir;
    const char *want_node;
    const char *want_at;  // the text at the new point
    const char *want_echo;
  } cases[] = {
      {"Top", nullptr, "gamma", 1, "Second", "Gamma", ""},
      // An occurrence in another node's name wins and lands in the header.
      {"Intro", nullptr, "second", 1, "Second", "Second", ""},
      {"Intro", nullptr, "alpha", 1, "Top", "alpha",
       "Search continued from the beginning of the document."},
      {"Intro", nullptr, "xfoo", -1, "Index", "xFoo",
       "Search continued from the end of the document."},
  };
  for (const Case &c : cases) {
    show(c.from_node, c.from_text);
    window_clear_echo_area();
    ASSERT_EQ(info_search_internal(c.string, windows, c.dir, 0, nullptr), 0) << c.string;
    EXPECT_STREQ(windows->node->nodename, c.want_node) << c.string;
    EXPECT_EQ(text_at_point(strlen(c.want_at)), c.want_at) << c.string;
    EXPECT_EQ(echo_text().substr(0, strlen(c.want_echo)), c.want_echo) << c.string;
    if (!*c.want_echo) {
      EXPECT_EQ(echo_text(), "") << c.string;
    }
  }
}

TEST_F(WalkTest, TheStartingNodeIsNotSearchedAgain)
{
  // The only "alpha" lies before the point in the starting node.
  show("Top", "appears");
  long point = windows->point;
  EXPECT_EQ(info_search_internal("alpha", windows, 1, 0, nullptr), -1);
  EXPECT_STREQ(windows->node->nodename, "Top");
  EXPECT_EQ(windows->point, point);
}

TEST_F(WalkTest, AGatheredCtrlGStopsTheWalkAndStaysPending)
{
  show("Top");
  info_push_typeahead('\007');
  EXPECT_EQ(info_search_internal("gamma", windows, 1, 0, nullptr), -1);
  EXPECT_STREQ(windows->node->nodename, "Top");
  EXPECT_EQ(info_input_pending_p(), '\007');
  // Found in the starting node, the search never polls.
  info_push_typeahead('\007');
  EXPECT_EQ(info_search_internal("alpha", windows, 1, 0, nullptr), 0);
  EXPECT_EQ(text_at_point(5), "alpha");
}

TEST_F(WalkTest, ANodeNameListedAgainEndsTheWalk)
{
  // The walk starts at the last "A" of the list; coming round to the first
  // one ends it before "B" is reached.
  show("A", nullptr, "dup.info");
  EXPECT_EQ(info_search_internal("target", windows, 1, 0, nullptr), -1);
  EXPECT_STREQ(windows->node->nodename, "A");
  // Backward, "B" comes first.
  show("A", nullptr, "dup.info");
  EXPECT_EQ(info_search_internal("target", windows, -1, 0, nullptr), 0);
  EXPECT_STREQ(windows->node->nodename, "B");
}

TEST_F(WalkTest, AWholeFileNodeIsSearchedAlone)
{
  show("*", "Literal");
  EXPECT_EQ(info_search_internal("alpha", windows, 1, 0, nullptr), -1);
  EXPECT_STREQ(windows->node->nodename, "*");
  EXPECT_EQ(info_search_internal("alpha", windows, -1, 0, nullptr), 0);
  EXPECT_EQ(text_at_point(5), "alpha");
}

}  // namespace
