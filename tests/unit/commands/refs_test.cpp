/*
 * Checks stepping between references, choosing the reference nearest a position, the one-line
 * listing of a node, the menu of visited nodes, and the removal of nodes from a window's history.
 * Tests of windows mostly build records with make_node and hand them to a history through
 * info_set_node_of_window, then run a command and look at the window's node, point and history.
 * XrefWalk reads fixture documents instead, because its searches have to fetch further nodes. Two
 * globals link the tests to the commands: cursor_movement_scrolls_p decides whether a step may ask
 * to leave the node, and info_error_was_printed shows whether a command complained.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "commands/history.h"
#include "commands/menu.h"
#include "commands/refmotion.h"
#include "commands/visited.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/display.h"
#include "screen/window.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/internal-node.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "support/session.h"
#include "support/terminal.h"
#include "xalloc.h"

namespace {

// A record over a copy of TEXT, for a history to own; the copies last as
// long as the program (never destroyed), since a record borrows its text.
NODE *
make_node(const std::string &text, const char *name, const char *file = "/doc/r.info",
          int flags = 0)
{
  // A deque leaves its elements in place when it grows at the end, so the contents pointers of
  // earlier records stay valid. A vector could move its strings, and a short text is often stored
  // inside the string object itself.
  static auto *texts = new std::deque<std::string>;
  texts->push_back(text);
  // Zero-filled, so parent and the other fields not set here are null. The name and file pointers
  // are stored without a copy and must outlive the record; the callers here pass literals.
  NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  node->filename = const_cast<char *>(file);
  node->nodename = const_cast<char *>(name);
  node->contents = &texts->back()[0];
  node->nodelen = static_cast<long>(text.size());
  node->flags = flags;
  return node;
}

// Gives a test a fresh screen and a cleared error flag, and restores cursor_movement_scrolls_p,
// which the tests set as they need.
class RefsTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    fresh_screen();
    info_error_was_printed = 0;
    saved_scrolls = cursor_movement_scrolls_p;
  }
  void TearDown() override { cursor_movement_scrolls_p = saved_scrolls; }
  int saved_scrolls = 0;
};

// Offsets: the cross reference at 9, the menu line at 22, the items'
// asterisks at 32 and 40, a second cross reference at 48.
const std::string menu_text = "See also *Note One::.\n"
                              "\n"
                              "* Menu:\n"
                              "\n"
                              "* One::\n"
                              "* Two::\n"
                              "*note Two::\n";

// One step: the starting point, the direction (1 forward, -1 back) and the point expected
// afterwards.
struct XrefStep {
  long point;
  int dir;
  long expected;
};

TEST_F(RefsTest, StepsVisitReferencesInTextOrderAndWrapWithinTheNode)
{
  // These assertions tie the offsets in the table to the text, so an edit to menu_text fails here
  // first and not as a puzzling wrong step.
  ASSERT_EQ(menu_text.find("*Note"), 9u);
  ASSERT_EQ(menu_text.find("* One"), 32u);
  ASSERT_EQ(menu_text.find("* Two"), 40u);
  ASSERT_EQ(menu_text.find("*note"), 48u);
  const XrefStep steps[] = {
      {0, 1, 9},   // the first cross reference
      {9, 1, 32},  // the menu line is passed over
      {32, 1, 40},  {40, 1, 48},
      {48, 1, 9},   // past the last: back to the first
      {9, -1, 48},  // before the first: the last
      {48, -1, 40}, {32, -1, 9},
      {26, -1, 9},  // from inside the menu line back to the cross reference
  };
  // With scrolling off, a step past either end wraps inside the node and returns 0.
  cursor_movement_scrolls_p = 0;
  NODE *node = make_node(menu_text, "M");
  info_set_node_of_window(0, active_window, node);
  for (const XrefStep &step : steps) {
    // The point is set anew for each step, so a wrong result does not carry over into the next.
    active_window->point = step.point;
    EXPECT_EQ(info_move_to_xref(active_window, 1, 0, step.dir), 0);
    EXPECT_EQ(active_window->point, step.expected) << "from " << step.point << " dir " << step.dir;
  }
  EXPECT_EQ(info_error_was_printed, 0);
}

// A return of 1 means that no reference is left in that direction and the search should go on in
// another node; the point is left alone. From 48 forward there is nothing more, while from 0
// forward the reference at 9 is still found and the result is 0.
TEST_F(RefsTest, AtTheEdgeWithScrollingOnTheStepAsksForTheNextNode)
{
  cursor_movement_scrolls_p = 1;
  NODE *node = make_node(menu_text, "M");
  info_set_node_of_window(0, active_window, node);
  active_window->point = 48;
  EXPECT_EQ(info_move_to_xref(active_window, 1, 0, 1), 1);
  EXPECT_EQ(active_window->point, 48);
  active_window->point = 9;
  EXPECT_EQ(info_move_to_xref(active_window, 1, 0, -1), 1);
  active_window->point = 0;
  EXPECT_EQ(info_move_to_xref(active_window, 1, 0, 1), 0);
  EXPECT_EQ(active_window->point, 9);
}

TEST_F(RefsTest, ANodeWithoutReferencesSaysSoOnlyWhenMotionCannotScroll)
{
  // The menu line has no items below it, so this also shows that the line itself does not count as
  // a reference.
  NODE *node = make_node("Plain text.\n\n* Menu:\n\nNothing here.\n", "P");
  info_set_node_of_window(0, active_window, node);
  // The silent case has to run first: the test never clears the error flag, so the reverse order
  // would leave it set for this check.
  cursor_movement_scrolls_p = 1;
  EXPECT_EQ(info_move_to_xref(active_window, 1, 0, 1), 1);
  EXPECT_EQ(info_error_was_printed, 0);
  cursor_movement_scrolls_p = 0;
  EXPECT_EQ(info_move_to_xref(active_window, 1, 0, 1), 0);
  EXPECT_EQ(info_error_was_printed, 1);
}

// The record and its label are both allocated, since the list holding them is released with
// info_free_references.
REFERENCE *
ref(int start, int end, const char *label)
{
  REFERENCE *r = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
  r->label = xstrdup(label);
  r->start = start;
  r->end = end;
  return r;
}

struct NearestCase {
  long pos;
  const char *expected;
};

// A position inside a reference takes that one at once. Otherwise the distance is measured back to
// a label's end or forward to the "*Note" before a label. From 99, b ends 49 back and c 39 back,
// so c is nearer.
TEST(NearestXref, InsideWinsAtOnceAndTheLaterOfEquallyNearOnes)
{
  // "*Note" lies five bytes before each label: b's at 34.
  REFERENCE **list = static_cast<REFERENCE **>(xzalloc(4 * sizeof(REFERENCE *)));
  // Three entries in four zeroed slots: the last slot stays null and ends the list.
  list[0] = ref(10, 20, "a");
  list[1] = ref(39, 50, "b");
  list[2] = ref(45, 60, "c");
  const NearestCase cases[] = {
      {0, "a"},              // before all
      {15, "a"},             // inside a
      {25, "a"},             // 5 from a's end, 9 from b's "*Note"
      {27, "b"},             // 7 from each: the later one
      {30, "b"}, {47, "b"},  // inside b and c: the first that holds it
      {99, "c"},
  };
  for (const NearestCase &c : cases) {
    // The result is a null-terminated list with one entry. It is freed on each pass while the
    // original list stays in use, so the two must not share records.
    REFERENCE **got = nearest_xref(list, c.pos);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got[0]->label, c.expected) << c.pos;
    EXPECT_EQ(got[1], nullptr);
    info_free_references(got);
  }
  info_free_references(list);

  // An empty list and a null list both give null, not an empty result.
  REFERENCE *none[] = {nullptr};
  EXPECT_EQ(nearest_xref(none, 3), nullptr);
  EXPECT_EQ(nearest_xref(nullptr, 3), nullptr);
}

struct NodeInfoCase {
  const char *filename;
  const char *parent;
  const char *name;
  const char *text;
  const char *expected;
};

TEST(FormatNodeInfo, ColumnsFilePartAndLineCount)
{
  // The line count is the number of newlines plus one: "x\ny\n" gives 3 lines and 4 bytes, and an
  // empty text 1 and 0. The name in parentheses comes from parent when there is one, while the
  // last column shows filename. With an empty filename both are left out, and a name too long for
  // its column is followed by single spaces.
  const NodeInfoCase cases[] = {
      {"/usr/doc/a.info", nullptr, "Top", "x\ny\n",
       "* (a.info)Top::                     3       4      /usr/doc/a.info"},
      {"/d/b.info-2", "/d/b.info", "Sub", "",
       "* (b.info)Sub::                     1       0      /d/b.info-2"},
      {"", nullptr, "*Help*", "h\n", "* *Help*::                          2       2"},
      {"/some/dir/", nullptr, "Top", "t",
       "* (dir)Top::                        1       1      /some/dir/"},
      {"/x/long.info", nullptr, "A name far too long for its column", "",
       "* (long.info)A name far too long for its column:: 1 0 /x/long.info"},
  };
  for (const NodeInfoCase &c : cases) {
    NODE node{};
    node.filename = const_cast<char *>(c.filename);
    node.parent = const_cast<char *>(c.parent);
    node.nodename = const_cast<char *>(c.name);
    node.contents = const_cast<char *>(c.text);
    node.nodelen = static_cast<long>(strlen(c.text));
    // The line is allocated for the caller, who frees it.
    char *line = format_node_info(&node);
    EXPECT_STREQ(line, c.expected);
    free(line);
  }
}

TEST_F(RefsTest, VisitedNodesAreListedOnceSortedWithoutTheMenuItself)
{
  NODE *b = make_node("b\n", "Beta");
  NODE *a = make_node("a\n", "alpha");
  info_set_node_of_window(0, active_window, b);
  info_set_node_of_window(1, active_window, a);
  // Beta is shown a second time, so the history names it twice and the menu has to drop the
  // repeat.
  info_set_node_of_window(1, active_window, b);
  NODE *menu = get_visited_nodes();
  ASSERT_NE(menu, nullptr);
  std::string text(menu->contents, menu->nodelen);
  size_t alpha = text.find("* (r.info)alpha::");
  size_t beta = text.find("* (r.info)Beta::");
  ASSERT_NE(alpha, std::string::npos);
  ASSERT_NE(beta, std::string::npos);
  // In byte order "B" comes before "a", so this order holds only if the sort ignores case.
  EXPECT_LT(alpha, beta);
  // The first match starts at beta + 2, after the "* ", so a search from beta + 3 can find nothing
  // but a second entry.
  EXPECT_EQ(text.find("(r.info)Beta::", beta + 3), std::string::npos) << text;
  EXPECT_EQ(text.find("Here is the menu of nodes you have recently visited.\n"), 0u);

  // The menu gets its internal name and is shown like a visited node, so that the second listing
  // has something to leave out.
  name_internal_node(menu, nodemenu_nodename);
  info_set_node_of_window(1, active_window, menu);
  NODE *again = get_visited_nodes();
  std::string second(again->contents, again->nodelen);
  EXPECT_EQ(second.find("Node Menu*::"), std::string::npos);
  free(again);
}

// Node names in a window's history, oldest first; empty when the window has no history.
std::vector<std::string>
names_of(WINDOW *window)
{
  std::vector<std::string> got;
  INFO_WINDOW *iw = get_info_window_of_window(window);
  for (int i = 0; iw && i < iw->nodes_index; i++)
    got.push_back(iw->nodes[i]->nodename);
  return got;
}

TEST_F(RefsTest, KillingGoesBackWithThePointLeftThere)
{
  // Long enough for the point 123 to lie inside the text.
  NODE *a = make_node(std::string(400, 'a'), "A");
  NODE *b = make_node("b\n", "B");
  info_set_node_of_window(0, active_window, a);
  active_window->point = 123;
  info_set_node_of_window(1, active_window, b);
  kill_node(active_window, "B");
  EXPECT_EQ(active_window->node, a);
  EXPECT_EQ(active_window->point, 123);
  EXPECT_EQ(names_of(active_window), std::vector<std::string>{"A"});

  // A is now the sole entry, so the kill is refused and the history stays as it was.
  kill_node(active_window, "A");
  EXPECT_EQ(info_error_was_printed, 1);
  EXPECT_EQ(names_of(active_window), std::vector<std::string>{"A"});
  // Cleared so that the flag seen below comes from killing B, which is no longer in the history.
  info_error_was_printed = 0;
  kill_node(active_window, "B");
  EXPECT_EQ(info_error_was_printed, 1);
}

TEST_F(RefsTest, AnEmptiedHistoryTakesAnEntryOfTheNextOne)
{
  WINDOW *upper = active_window;
  NODE *a = make_node("a\n", "A");
  NODE *b = make_node("b\n", "B");
  NODE *c = make_node("c\n", "C");
  info_set_node_of_window(0, upper, a);
  info_set_node_of_window(1, upper, b);
  WINDOW *lower = window_make_window(c);
  ASSERT_NE(lower, nullptr);
  info_set_node_of_window(0, lower, c);

  // The upper window shows its last entry: the lower one gets the one before.
  kill_node(lower, "C");
  ASSERT_NE(lower->node, nullptr);
  EXPECT_STREQ(lower->node->nodename, "A");
  // Each history owns its records, so lending the same one would give it two owners.
  EXPECT_NE(lower->node, a);  // a copy of the record
  EXPECT_EQ(names_of(lower), std::vector<std::string>{"A"});
  EXPECT_EQ(names_of(upper), (std::vector<std::string>{"A", "B"}));

  // Not showing its last entry, the upper history gives its last one.
  get_info_window_of_window(upper)->current = 0;
  // A is the lower window's sole entry, so its history empties again. With current at 0, the upper
  // window no longer stands on B, and B can be lent.
  kill_node(lower, "A");
  EXPECT_STREQ(lower->node->nodename, "B");
}

}  // namespace

namespace {

// Settings under which a search that runs out of references goes on into the following nodes, and
// from the last node round to Top.
class XrefWalk : public RefsTest {
 protected:
  void SetUp() override
  {
    // Has to come first: the base saves cursor_movement_scrolls_p before it is set to 1 below.
    // TearDown runs the base last for the same reason.
    RefsTest::SetUp();
    saved_last = scroll_last_node;
    saved_behaviour = info_scroll_behaviour;
    scroll_last_node = SLN_Top;
    info_scroll_behaviour = IS_Continuous;
    cursor_movement_scrolls_p = 1;
  }
  void TearDown() override
  {
    scroll_last_node = saved_last;
    info_scroll_behaviour = saved_behaviour;
    forget_all_histories();
    RefsTest::TearDown();
  }
  void show(const char *file)
  {
    std::string path = std::string(TEST_SOURCE_DIR) + "/fixtures/refs/" + file;
    NODE *node = info_get_node(path.c_str(), "Top", NODE_SCAN_DEFAULT);
    ASSERT_NE(node, nullptr) << path;
    info_set_node_of_window(0, active_window, node);
  }
  int saved_last = 0;
  int saved_behaviour = 0;
};

TEST_F(XrefWalk, AWalkThatComesRoundSearchesTheStartingNodeFromItsTop)
{
  show("round.info");
  long xref = std::string(active_window->node->contents).find("*Note");
  // Ten bytes past the start of the sole reference to be found, so a search from here misses it.
  // It is reached only if the returning walk starts again at the top of the node.
  active_window->point = xref + 10;
  info_move_to_next_xref(active_window, 1, 0);
  EXPECT_STREQ(active_window->node->nodename, "Top");
  EXPECT_EQ(active_window->point, xref);
}

TEST_F(XrefWalk, ADocumentWithoutReferencesEndsTheSearch)
{
  show("bare.info");
  // Without the bound this would walk round the two nodes for ever.
  info_move_to_next_xref(active_window, 1, 0);
  EXPECT_EQ(info_error_was_printed, 1);
  EXPECT_EQ(active_window->point, 0);
}

}  // namespace

namespace {

TEST_F(RefsTest, TheVisitedNodesMenuOpensBelowAndLeavesByHistoryNode)
{
  NODE *a = make_node("a\n", "A");
  info_set_node_of_window(0, active_window, a);
  WINDOW *upper = active_window;
  list_visited_nodes(upper, 1, 0);
  WINDOW *lower = active_window;
  ASSERT_NE(lower, upper);
  EXPECT_EQ(upper->next, lower);
  EXPECT_TRUE(lower->flags & WINDOW_NO_WRAP);
  ASSERT_TRUE(internal_info_node_p(lower->node));
  EXPECT_STREQ(lower->node->nodename, "*Node Menu*");

  // Asked again from the upper window, the menu is rebuilt where it is.
  list_visited_nodes(upper, 1, 0);
  // The second request reuses the lower window; the checks on next show that no third one was
  // opened.
  EXPECT_EQ(active_window, lower);
  EXPECT_EQ(windows->next, lower);
  EXPECT_EQ(lower->next, nullptr);

  // Leaving it takes the upper window's node; the menu records are freed.
  while (lower->node && internal_info_node_p(lower->node))
    info_history_node(lower, 1, 0);
  // The loop above also stops on a null node, and this tells that apart from a real one.
  ASSERT_NE(lower->node, nullptr);
  EXPECT_STREQ(lower->node->nodename, "A");
  EXPECT_EQ(info_error_was_printed, 0);
}

}  // namespace
