#include <gtest/gtest.h>

#include <string>

#include "commands/pointers.h"
#include "keys/command-table.h"
#include "screen/window.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "support/session.h"
#include "xalloc.h"

namespace {

const char menu_node[] = "File: m.info,  Node: Top,  Up: (dir)\n\nA menu of three.\n\n* Menu:\n\n"
                         "* One::   First.\n* Two::   Second.\n* Three:: Third.\n";

class PointersTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    forget_all_histories();
    fresh_windows(80, 24);
    program_name = "info";
    init_messages();
    node_.filename = const_cast<char *>("/nonexistent/m.info");
    node_.nodename = const_cast<char *>("Top");
    node_.contents = &text_[0];
    node_.nodelen = static_cast<long>(text_.size());
    // The history owns what it is given: it gets its own record.
    info_set_node_of_window(0, active_window, info_copy_node(&node_));
  }

  // The histories name this fixture's node, which dies with it.
  void TearDown() override { forget_all_histories(); }

  // What running FUNC with KEY reports; the window must keep its node.
  std::string report(COMMAND_FUNCTION *func, unsigned char key)
  {
    ::testing::internal::CaptureStderr();
    func(active_window, 1, key);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(active_window->node->contents, node_.contents);
    return said;
  }

  std::string text_ = menu_node;
  NODE node_{};
};

TEST_F(PointersTest, MenuDigitsThatNameNoItem)
{
  struct {
    unsigned char key;
    const char *message;
  } cases[] = {
      {'5', "info: There aren't 5 items in this menu.\n"},
      {'4', "info: There aren't 4 items in this menu.\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(report(info_menu_digit, c.key), c.message);
  }
}

TEST_F(PointersTest, MissingPointersAreNamed)
{
  EXPECT_EQ(report(info_next_node, 'n'), "info: No `Next' pointer for this node.\n");
  EXPECT_EQ(report(info_prev_node, 'p'), "info: No `Prev' pointer for this node.\n");
}

// Run without a digit key (from execute-command the key is 0), the command
// takes the first item: the failure names its node.
TEST_F(PointersTest, MenuDigitWithoutADigitTakesTheFirstItem)
{
  for (unsigned char key : {'\0', 'x', '\r'}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(report(info_menu_digit, key), "info: One: No such file or directory\n");
  }
}

// A double-colon item whose node cannot be had is tried as a document
// name, and that failure is the one reported.
TEST_F(PointersTest, ADoubleColonItemIsTriedAsADocument)
{
  EXPECT_EQ(report(info_menu_digit, '2'), "info: Two: No such file or directory\n");
}

}  // namespace

// The printed name is always a string of its own, whatever the node holds.
TEST(NodePrintedRep, Table)
{
  struct Case {
    const char *filename, *parent, *nodename, *expected;
  } cases[] = {
      {"/usr/share/info/m.info", nullptr, "Top", "(m.info)Top"},
      {"/usr/share/info/m.info-2", "/usr/share/info/m.info", "Two", "(m.info)Two"},
      {"m.info", nullptr, nullptr, "(m.info)"},
      {nullptr, nullptr, "*Footnotes*", "*Footnotes*"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case &c : cases) {
    NODE node{};
    node.filename = const_cast<char *>(c.filename);
    node.parent = const_cast<char *>(c.parent);
    node.nodename = const_cast<char *>(c.nodename);
    EXPECT_EQ(node_printed_rep(&node), c.expected) << (c.nodename ? c.nodename : "(none)");
  }
}
