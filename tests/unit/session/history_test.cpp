/*
 * Drives the window histories directly: the tests build node records over generated text, show or
 * remember them in a window, then read the history's entries, positions and current index. The
 * fixture drops all histories and sets up 80 by 24 windows before each test. Node records pass to
 * the history, while their text belongs to the fixture or, for internal nodes, is registered for
 * collection. Two tests run the collectors and check which texts survive.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "screen/window.h"
#include "session/history.h"
#include "store/files.h"
#include "store/nodes.h"
#include "support/session.h"
#include "xalloc.h"

namespace {

std::string
lines(int n)
{
  std::string text;
  for (int i = 0; i < n; i++)
    text += "line " + std::to_string(i) + "\n";
  return text;
}

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    forget_all_histories();
    fresh_windows(80, 24);
  }
  // The records go with the histories, and only then the texts they show.
  void TearDown() override { forget_all_histories(); }

  // A record over a copy of TEXT, which the history frees.  An internal
  // node's text is the caller's to register for collection; a document's
  // belongs to its file, here the test.
  NODE *make_node(const std::string &text, const char *name, int flags = 0)
  {
    // The memory is zero-filled, so the fields not set below start as zero or null.
    NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
    // Both names are borrowed, not copied: the string passed as the name has to outlive the
    // record. The tests pass literals.
    node->filename = const_cast<char *>(flags & NF_INTERNAL ? "" : "/doc/h.info");
    node->nodename = const_cast<char *>(name);
    if (flags & NF_INTERNAL) {
      node->contents = xstrdup(text.c_str());
    } else {
      // Each string sits behind its own pointer. Held directly in the vector, a short string would
      // move its bytes when the vector grows, and earlier nodes would point at freed memory.
      file_texts.push_back(std::make_unique<std::string>(text));
      node->contents = &(*file_texts.back())[0];
    }
    // Counts the text without its terminating null.
    node->nodelen = static_cast<long>(text.size());
    node->flags = flags;
    return node;
  }
  std::vector<std::unique_ptr<std::string>> file_texts;

  INFO_WINDOW *history() { return get_info_window_of_window(active_window); }

  std::vector<std::string> names()
  {
    std::vector<std::string> got;
    for (int i = 0; i < history()->nodes_index; i++)
      got.push_back(history()->nodes[i]->nodename);
    return got;
  }
};

// The first remember call finds the window where entry 0 already has it, so the count stays 1.
// Moving the point to 12 makes it a new place and adds entry 1.
TEST_F(HistoryTest, SamePlaceAddsNothingAMovedPointDoes)
{
  NODE *a = make_node(lines(40), "A");
  info_set_node_of_window(0, active_window, a);
  remember_window_and_node(active_window, a);
  EXPECT_EQ(history()->nodes_index, 1);

  active_window->point = 12;
  remember_window_and_node(active_window, a);
  EXPECT_EQ(history()->nodes_index, 2);
  EXPECT_EQ(history()->current, 1);
  EXPECT_EQ(history()->points[1], 12);
  // A null follows the last entry: with two entries it is at index 2.
  EXPECT_EQ(history()->nodes[2], nullptr);
}

TEST_F(HistoryTest, LeavingANodeRemembersWhereItWasLeft)
{
  NODE *a = make_node(lines(60), "A");
  NODE *b = make_node(lines(5), "B");
  info_set_node_of_window(0, active_window, a);
  active_window->pagetop = 30;
  active_window->point = 300;
  info_set_node_of_window(1, active_window, b);
  EXPECT_EQ(history()->pagetops[0], 30);
  EXPECT_EQ(history()->points[0], 300);
  EXPECT_EQ(active_window->node, b);
  EXPECT_EQ(active_window->point, 0);
}

TEST_F(HistoryTest, NewNodeAfterGoingBackIsAppendedAtTheEnd)
{
  NODE *a = make_node(lines(3), "A"), *b = make_node(lines(3), "B"), *c = make_node(lines(3), "C");
  info_set_node_of_window(1, active_window, a);
  info_set_node_of_window(1, active_window, b);
  // Puts the window back on A by hand, with current at 0 and B still at index 1. Showing C must
  // neither replace B nor land between the two, but take index 2.
  history()->current = 0;
  window_set_node_of_window(active_window, a);
  info_set_node_of_window(1, active_window, c);
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(history()->current, 2);
}

TEST_F(HistoryTest, ForgettingAWindowDropsItsRecordOnly)
{
  NODE *a = make_node(lines(3), "A");
  info_set_node_of_window(0, active_window, a);
  WINDOW *other = window_make_window(a);
  ASSERT_NE(other, nullptr);
  remember_window_and_node(other, a);
  ASSERT_EQ(info_windows_index, 2);

  // An internal record shown twice is freed once.
  NODE *help = make_node(lines(3), "*Help*", NF_INTERNAL);
  add_gcable_pointer(help->contents);
  info_set_node_of_window(1, other, help);
  // The moved point counts as another place, so the help node gets a second entry in this history.
  other->point = 5;
  remember_window_and_node(other, help);
  forget_window_and_nodes(other);
  EXPECT_EQ(info_windows_index, 1);
  EXPECT_EQ(get_info_window_of_window(other), nullptr);
  // The list closes up after a removal: the remaining history is at index 0 and a null follows it.
  EXPECT_EQ(info_windows[0]->window, active_window);
  EXPECT_EQ(info_windows[1], nullptr);
}

TEST_F(HistoryTest, EveryEntryOwnsItsRecord)
{
  // A record another history holds is copied, and the window shows the copy.
  NODE *notes = make_node(lines(3), "*Footnotes*", NF_INTERNAL);
  add_gcable_pointer(notes->contents);
  info_set_node_of_window(0, active_window, notes);
  WINDOW *other = window_make_window(notes);
  ASSERT_NE(other, nullptr);
  remember_window_and_node(other, notes);
  INFO_WINDOW *second = get_info_window_of_window(other);
  ASSERT_NE(second, nullptr);
  // Only the record is copied. Both records point at the same text, as the contents check below
  // shows.
  EXPECT_NE(second->nodes[0], notes);
  EXPECT_EQ(other->node, second->nodes[0]);
  EXPECT_EQ(other->node->contents, notes->contents);
  check_windows_and_histories();

  // Removing an entry frees its record; the other window keeps its own.
  NODE *b = make_node(lines(4), "B");
  info_set_node_of_window(1, active_window, b);
  // The footnotes are entry 0 and B is entry 1, the current one. Removing entry 0 shifts B down to
  // index 0, and current has to follow from 1 to 0.
  history_remove_entry(history(), 0);
  EXPECT_EQ(history()->nodes_index, 1);
  EXPECT_EQ(history()->nodes[0], b);
  EXPECT_EQ(history()->current, 0);
  forget_window_and_nodes(other);
  window_delete_window(other);
  EXPECT_EQ(get_info_window_of_window(other), nullptr);
  check_windows_and_histories();
}

TEST_F(HistoryTest, RegisteredTextsShownInAHistorySurviveCollection)
{
  NODE *shown = make_node("shown text\n", "*Shown*", NF_INTERNAL);
  add_gcable_pointer(shown->contents);
  info_set_node_of_window(0, active_window, shown);
  char *unshown = xstrdup("never shown\n");
  add_gcable_pointer(unshown);
  gc_pointers();
  // If the shown text had been freed, this allocation could take over its memory, and the
  // comparison below would then see other bytes.
  add_gcable_pointer(xstrdup("a later text\n"));
  EXPECT_STREQ(active_window->node->contents, "shown text\n");
}

TEST_F(HistoryTest, FileTextsNoHistoryShowsAreReleased)
{
  NODE *a = make_node(lines(3), "A");
  info_set_node_of_window(0, active_window, a);

  // One buffer for each outcome. The first is kept because its path equals the file name of node
  // A; the texts cannot match by address, since A shows a separate string. The second has neither
  // a matching path nor a flag and is released, while the last two are kept for their flags
  // although no history shows them.
  FILE_BUFFER shown{}, unshown{}, compressed{}, kept{};
  shown.filename = const_cast<char *>("h.info");
  shown.fullpath = const_cast<char *>("/doc/h.info");
  unshown.fullpath = const_cast<char *>("/doc/other.info");
  compressed.fullpath = const_cast<char *>("/doc/z.info.gz");
  compressed.flags = NF_COMPRESSED;
  kept.fullpath = const_cast<char *>("/doc/dir");
  kept.flags = NF_KEEP_CONTENTS;
  FILE_BUFFER *files[] = {&shown, &unshown, &compressed, &kept};
  for (FILE_BUFFER *fb : files)
    fb->contents = xstrdup("text");

  // The list of loaded files is swapped for a local one that ends in null, and restored before the
  // checks, so that no later code finds pointers to these local buffers.
  FILE_BUFFER **saved = info_loaded_files;
  FILE_BUFFER *list[] = {&shown, &unshown, &compressed, &kept, nullptr};
  info_loaded_files = list;
  info_gc_file_buffers();
  info_loaded_files = saved;

  EXPECT_NE(shown.contents, nullptr);
  EXPECT_EQ(unshown.contents, nullptr);
  EXPECT_NE(compressed.contents, nullptr);
  EXPECT_NE(kept.contents, nullptr);
  // The released buffer has null contents by now, which free accepts.
  for (FILE_BUFFER *fb : files)
    free(fb->contents);
}

}  // namespace
