// describe-key, where-is, the commands run and described by name, and the
// tutorial node of the Info manual.
#include <cstdlib>
#include <string>
#include <vector>

#include "help_support.h"
#include "keys/command-table.h"
#include "keys/keymap.h"
#include "keys/variables.h"
#include "screen/window.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/infopath.h"
#include "store/scan.h"

namespace {

using HelpCommandTest = HelpTest;

TEST_F(HelpCommandTest, DescribeKey)
{
  const struct {
    const char *keys;
    const char *answer;
  } cases[] = {
      {"\030"
       "2",
       "C-x 2 (split-window): Split the current window."},
      {"N", "N (do-lowercase-version): Run command bound to this key's lowercase variant."},
      {"\024", "C-t is undefined."},
      {"\033"
       "v",
       "ESC v (scroll-backward-page-only): Scroll backward in this window staying within node."},
      // Upper-case keys whose lower case is unbound are undefined too.
      {"\030"
       "Q",
       "C-x Q is undefined."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    type(c.keys);
    run(describe_key);
    EXPECT_EQ(echo(), c.answer);
    // describe_key must take the whole sequence, C-x 2 as well as a single N; a byte left in the
    // typeahead would be read as part of the next case.
    unsigned char left;
    EXPECT_FALSE(info_get_key_from_typeahead(&left));
  }
}

TEST_F(HelpCommandTest, DescribeKeyStopsAtItsLimit)
{
  // A map that is its own prefix: only a hand-made key file goes this deep.
  std::vector<KEYMAP_ENTRY> map(256, KEYMAP_ENTRY{KE_COMMAND, nullptr});
  map['a'].type = KE_KEYMAP;
  // The function field doubles as the pointer to a submap, so each 'a' leads back into this same
  // map and the sequence never ends by itself.
  map['a'].function = reinterpret_cast<InfoCommand *>(map.data());
  Keymap kept = windows->keymap;
  windows->keymap = map.data();
  // The 49 a's use up the limit, so describe_key gives up before it reads the b, which must still
  // be waiting in the typeahead.
  type(std::string(49, 'a') + "b");
  run(describe_key);
  // The window must not keep pointing into map, a local that is gone when the test returns.
  windows->keymap = kept;
  std::string keys = "a";
  for (int i = 1; i < 49; i++)
    keys += " a";
  EXPECT_EQ(echo(), keys + " is undefined.");
  unsigned char left = 0;
  EXPECT_TRUE(info_get_key_from_typeahead(&left));
  EXPECT_EQ(left, 'b');
}

TEST_F(HelpCommandTest, WhereIs)
{
  const struct {
    const char *answer;
    const char *message;
    int error;
  } cases[] = {
      {"describe-variable\r", "describe-variable can only be invoked via M-x describe-variable.",
       0},
      {"quit\r", "quit can be invoked via q.", 0},
      {"split-window\r", "split-window can be invoked via C-x 2.", 0},
      // Completion inside the read: the name need not be typed whole.
      {"descr\tk\r", "describe-key can only be invoked via M-x describe-key.", 0},
      {"\r", "", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answer);
    type(c.answer);
    run(info_where_is);
    EXPECT_EQ(echo(), c.message);
    EXPECT_EQ(info_error_was_printed, c.error);
  }
}

TEST_F(HelpCommandTest, WhereIsACommandOnNoKey)
{
  // A command without a key of its own is normally reported as invoked via M-x, like
  // describe-variable above. Taking the keys away from info_execute_command closes that way too.
  InfoCommand *x = InfoCmd(info_execute_command);
  FUNCTION_KEYSEQ *kept = x->keys;
  x->keys = nullptr;
  type("set-variable\r");
  run(info_where_is);
  x->keys = kept;
  EXPECT_EQ(echo(), "`set-variable' is not on any keys");
  EXPECT_EQ(info_error_was_printed, 1);
}

TEST_F(HelpCommandTest, AbortedReadsRunAbortKey)
{
  void (*const commands[])(WINDOW *, int, unsigned char) = {
      info_where_is, describe_command, info_execute_command, describe_variable, set_variable};
  for (auto command : commands) {
    // \007 is C-g, which aborts the read with text already typed; the text window must then be
    // active again.
    type("next\007");
    run(command);
    EXPECT_EQ(echo(), "Quit");
    EXPECT_EQ(active_window, windows);
  }
}

TEST_F(HelpCommandTest, DescribeCommand)
{
  type("next-node\r");
  run(describe_command);
  EXPECT_EQ(echo(), "next-node: Select the Next node.");
  type("\r");
  run(describe_command);
  EXPECT_EQ(echo(), "");
}

// Counts the calls of a command run by name, with what it was given.
int test_calls, test_count, test_explicit;
unsigned char test_key;
WINDOW *test_window;
void
count_call(WINDOW *window, int count, unsigned char key)
{
  test_calls++;
  test_window = window;
  test_count = count;
  test_key = key;
  test_explicit = info_explicit_arg;
}

TEST_F(HelpCommandTest, ExecuteCommandRunsTheNamedCommand)
{
  InfoCommand *row = named_function("redraw-display");
  ASSERT_NE(row, nullptr);
  COMMAND_FUNCTION *kept = row->func;
  // With count_call in the table row, the lookup by name is the real one while the call itself is
  // only recorded.
  row->func = count_call;
  test_calls = 0;
  type("redraw-display\r");
  run(info_execute_command, 4, 1);
  row->func = kept;
  EXPECT_EQ(test_calls, 1);
  EXPECT_EQ(test_window, windows);
  EXPECT_EQ(test_count, 4);
  EXPECT_EQ(test_key, 0);
}

TEST_F(HelpCommandTest, ExecuteCommandHandsOnWhetherACountWasTyped)
{
  InfoCommand *row = named_function("redraw-display");
  ASSERT_NE(row, nullptr);
  COMMAND_FUNCTION *kept = row->func;
  row->func = count_call;
  // The first two cases share the count 1 and differ in the flag alone: a typed 1 must not look
  // like the default.
  const struct {
    int count, explicit_arg;
  } cases[] = {{1, 1}, {1, 0}, {4, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.explicit_arg);
    // -1 is neither flag value, so a command that was not run cannot pass on what the case before
    // left behind.
    test_explicit = -1;
    type("redraw-display\r");
    run(info_execute_command, c.count, c.explicit_arg);
    EXPECT_EQ(test_explicit, c.explicit_arg);
    EXPECT_EQ(test_count, c.count);
  }
  row->func = kept;
}

TEST_F(HelpCommandTest, ExecuteCommandRefusesEchoAreaCommandsInATextWindow)
{
  type("echo-area-yank\r");
  run(info_execute_command);
  EXPECT_EQ(echo(), "Cannot execute an `echo-area' command here.");
  EXPECT_EQ(info_error_was_printed, 1);
  EXPECT_EQ(windows->node->contents, node.contents);
}

// Reads and sets variables through the commands themselves. The values outlive a test, so TearDown
// puts the scroll behaviour back to what SetUp found and the two integers to 1.
class VariableTest : public HelpTest {
 protected:
  void SetUp() override
  {
    HelpTest::SetUp();
    saved_scroll = info_scroll_behaviour_value();
  }
  void TearDown() override
  {
    set_variable_to_value("scroll-behaviour", saved_scroll.c_str());
    set_variable_to_value("min-search-length", "1");
    set_variable_to_value("scroll-step", "1");
    HelpTest::TearDown();
  }
  static std::string describe(const std::string &name)
  {
    type(name + "\r");
    run(describe_variable);
    return echo();
  }
  static std::string info_scroll_behaviour_value()
  {
    // Takes what stands between the first parentheses: in "scroll-behaviour (Continuous): ..."
    // they are at 17 and 28, so substr(18, 10) gives Continuous.
    std::string text = describe("scroll-behaviour");
    return text.substr(text.find('(') + 1, text.find(')') - text.find('(') - 1);
  }
  std::string saved_scroll;
};

TEST_F(VariableTest, DescribeVariable)
{
  EXPECT_EQ(describe("scroll-behaviour"),
            "scroll-behaviour (Continuous): Controls what happens when scrolling is "
            "requested at the end of a node.");
  EXPECT_EQ(describe("scroll-step"),
            "scroll-step (1): The number lines to scroll when the cursor moves out of the window.");
  EXPECT_EQ(describe("ISO-LATIN"),
            "ISO-Latin (On): When \"On\", Info accepts and displays ISO Latin characters.");
  EXPECT_EQ(describe(""), "");
}

TEST_F(VariableTest, SetAChoice)
{
  // The first return ends the name, the second the value. Both spellings, behavior and behaviour,
  // reach the same variable, and "pa" is enough to pick Page Only.
  type("scroll-behavior\rpa\r");
  run(set_variable);
  EXPECT_EQ(info_scroll_behaviour_value(), "Page Only");
  // An empty answer keeps the setting.
  type("scroll-behavior\r\r");
  run(set_variable);
  EXPECT_EQ(info_scroll_behaviour_value(), "Page Only");
  type("scroll-behaviour\rnext\r");
  run(set_variable);
  EXPECT_EQ(info_scroll_behaviour_value(), "Next Only");
}

TEST_F(VariableTest, SetAnInteger)
{
  // The cases run in order, each starting from the value the last one left. An empty answer takes
  // the proposed value: the count if it was typed or is not 1, otherwise the current value. So 3
  // is set, kept by an untyped 1, replaced by a typed 1, then by 5. Blanks around a number are
  // ignored, a word gives 0, and a number too large stops at 2147483647.
  const struct {
    const char *keys;
    int count, explicit_arg;
    const char *shown;
  } cases[] = {
      {"min-search-length\r\r", 3, 1, "min-search-length (3)"},
      {"min-search-length\r\r", 1, 0, "min-search-length (3)"},
      {"min-search-length\r\r", 1, 1, "min-search-length (1)"},
      {"min-search-length\r\r", 5, 0, "min-search-length (5)"},
      {"scroll-step\r  12  \r", 1, 0, "scroll-step (12)"},
      {"scroll-step\rmany\r", 1, 0, "scroll-step (0)"},
      {"scroll-step\r99999999999\r", 1, 0, "scroll-step (2147483647)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    type(c.keys);
    run(set_variable, c.count, c.explicit_arg);
    std::string name(c.keys, std::string(c.keys).find('\r'));
    EXPECT_EQ(describe(name).substr(0, std::string(c.shown).size()), c.shown);
  }
}

TEST_F(VariableTest, ACountTypedBeforeExecuteCommandIsProposed)
{
  // Starting from 3 shows that the 1 comes from the count, which must pass through
  // info_execute_command to set_variable as typed; an untyped 1 would propose 3 again.
  set_variable_to_value("min-search-length", "3");
  type("set-variable\rmin-search-length\r\r");
  run(info_execute_command, 1, 1);
  EXPECT_EQ(describe("min-search-length").substr(0, 21), "min-search-length (1)");
}

class TutorialTest : public HelpTest {
 protected:
  void SetUp() override
  {
    HelpTest::SetUp();
    // The search path lasts for the whole process, so the fixture directory is added only before
    // the first of these tests.
    static bool path = false;
    if (!path) {
      info_add_path(TEST_SOURCE_DIR "/fixtures/help", PATH_APPEND);
      path = true;
    }
  }
};

TEST_F(TutorialTest, ShownOnceThenSelected)
{
  run(info_get_info_help_node);
  EXPECT_EQ(info_error_was_printed, 0);
  ASSERT_NE(windows->node->contents, node.contents);
  EXPECT_STREQ(windows->node->nodename, "Help-Small-Screen");
  INFO_WINDOW *iw = get_info_window_of_window(windows);
  // The history length is kept to show that asking again, from the other window, goes to the
  // window that has the help and adds no entry.
  int entries = iw->nodes_index;

  active_window = windows;
  ASSERT_NE(window_make_window(&node), nullptr);
  active_window = windows->next;
  run(info_get_info_help_node);
  EXPECT_EQ(active_window, windows);
  EXPECT_EQ(iw->nodes_index, entries);
  EXPECT_EQ(windows->next->node->contents, node.contents);
}

TEST_F(TutorialTest, AManualInPartsIsKnownByItsMainFile)
{
  NODE *part = info_get_node(TEST_SOURCE_DIR "/fixtures/help/split/info.info", "Help-Small-Screen",
                             NODE_SCAN_DEFAULT);
  ASSERT_NE(part, nullptr);
  // A parent marks the node as coming from one part of a split manual. The tutorial must be
  // recognised by that main file, so the window keeps this very node.
  ASSERT_NE(part->parent, nullptr);
  info_set_node_of_window(1, windows, part);
  INFO_WINDOW *iw = get_info_window_of_window(windows);
  int entries = iw->nodes_index;

  ASSERT_NE(window_make_window(&node), nullptr);
  active_window = windows->next;
  run(info_get_info_help_node);
  EXPECT_EQ(info_error_was_printed, 0);
  EXPECT_EQ(active_window, windows);
  EXPECT_EQ(windows->node, part);
  EXPECT_EQ(iw->nodes_index, entries);
  EXPECT_EQ(windows->next->node->contents, node.contents);
}

TEST_F(TutorialTest, ATallWindowTakesTheLargeHelp)
{
  // At 30 the help takes over the only window. At 60 the window is split instead, and the help
  // goes into the second one while the node stays in the first.
  start(30);
  run(info_get_info_help_node);
  EXPECT_STREQ(active_window->node->nodename, "Help");
  EXPECT_EQ(windows->next, nullptr);
  start(60);
  run(info_get_info_help_node);
  ASSERT_NE(windows->next, nullptr);
  EXPECT_EQ(active_window, windows->next);
  EXPECT_STREQ(active_window->node->nodename, "Help");
  EXPECT_EQ(windows->node->contents, node.contents);
}

}  // namespace
