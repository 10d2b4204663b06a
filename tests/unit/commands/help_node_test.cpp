// The help node: its opening lines for a help window of its own or the only
// window, the listings of both key maps and the commands without keys; and
// the choice of the window that shows it.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "commands/help.h"
#include "help_support.h"
#include "keys/command-table.h"
#include "keys/keymap.h"
#include "screen/window.h"
#include "store/diag.h"

namespace {

// The record help_lines made last: it is never shown, so no history owns
// it, while the one a help command made belongs to the history that showed
// it and may be gone.
NODE *unshown_help_node = nullptr;

void
free_unshown_help_node()
{
  if (internal_info_help_node == unshown_help_node)
    internal_info_help_node = nullptr;
  free(unshown_help_node);
  unshown_help_node = nullptr;
}

std::vector<std::string>
help_lines(int only_window)
{
  free_unshown_help_node();
  create_internal_info_help_node(only_window);
  unshown_help_node = internal_info_help_node;
  std::string text(internal_info_help_node->contents,
                   static_cast<size_t>(internal_info_help_node->nodelen));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

size_t
index_of(const std::vector<std::string> &lines, const std::string &line)
{
  for (size_t i = 0; i < lines.size(); i++)
    if (lines[i] == line)
      return i;
  return lines.size();
}

class HelpNodeTest : public HelpTest {
 protected:
  void TearDown() override
  {
    free_unshown_help_node();
    HelpTest::TearDown();
  }
};

TEST_F(HelpNodeTest, FirstLineNamesTheKeyThatLeavesTheHelp)
{
  const struct {
    int only_window;
    const char *line;
  } cases[] = {
      {1, "l           Close this help window."},
      {0, "x           Close this help window."},
  };
  for (const auto &c : cases) {
    std::vector<std::string> lines = help_lines(c.only_window);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Basic Info command keys");
    EXPECT_EQ(lines[2], c.line);
    EXPECT_EQ(lines[3], "q           Quit Info altogether.");
  }
  EXPECT_STREQ(internal_info_help_node->nodename, "*Info Help*");
  EXPECT_EQ(internal_info_help_node->flags & NF_INTERNAL, 0);
}

TEST_F(HelpNodeTest, ListsBothKeyMapsAndTheCommandsWithoutKeys)
{
  std::vector<std::string> lines = help_lines(0);
  size_t text_maps = index_of(lines, "Commands available in Info windows:");
  size_t echo_maps = index_of(lines, "Commands available in the echo area:");
  size_t unbound = index_of(lines, "The following commands can only be invoked via M-x:");
  ASSERT_LT(text_maps, echo_maps);
  ASSERT_LT(echo_maps, unbound);
  EXPECT_EQ(lines[text_maps - 1], "");
  EXPECT_EQ(lines[text_maps - 2], "---------------------");
  EXPECT_EQ(index_of(lines, "The current search path is:") + 4, text_maps);

  // A binding with a short documentation is padded with tabs to column 40.
  EXPECT_NE(index_of(lines, "C-x 2\t(split-window)\t\t\tSplit the current window"), lines.size());
  // However long the key text and name, a blank separates the description.
  for (const std::string &line : lines) {
    size_t close = line.find(")");
    if (line.find("\t(") != std::string::npos && close != std::string::npos &&
        close + 1 < line.size()) {
      EXPECT_TRUE(line[close + 1] == '\t' || line[close + 1] == ' ') << line;
    }
  }
  bool insert_run = false;
  for (size_t i = echo_maps; i < unbound; i++)
    if (lines[i].rfind("! .. >\t(echo-area-insert)", 0) == 0)
      insert_run = true;
  EXPECT_TRUE(insert_run);

  // Each command without keys takes two lines; a blank line closes them.
  std::vector<std::string> names;
  size_t i = unbound + 2;
  for (; i + 1 < lines.size() && lines[i].rfind("M-x ", 0) == 0; i += 2) {
    names.push_back(lines[i].substr(4));
    EXPECT_EQ(lines[i + 1].rfind("     ", 0), 0u) << lines[i + 1];
  }
  EXPECT_EQ(names.size(), 23u);
  EXPECT_NE(std::find(names.begin(), names.end(), "echo-area-insert"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "describe-variable"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "do-lowercase-version"), names.end());
  ASSERT_LT(i, lines.size());
  EXPECT_EQ(lines[i], "");
}

TEST_F(HelpNodeTest, WithoutExecuteCommandNothingInvokesTheUnboundCommands)
{
  InfoCommand *x = InfoCmd(info_execute_command);
  FUNCTION_KEYSEQ *kept = x->keys;
  x->keys = nullptr;
  std::vector<std::string> lines = help_lines(0);
  x->keys = kept;
  size_t at = index_of(lines, "The following commands cannot be invoked at all:");
  ASSERT_LT(at, lines.size());
  EXPECT_EQ(index_of(lines, "The following commands can only be invoked via M-x:"), lines.size());
  EXPECT_GT(index_of(lines, " set-variable"), at);
  EXPECT_LT(index_of(lines, " set-variable"), lines.size());
}

TEST_F(HelpNodeTest, ASmallWindowShowsTheHelpItself)
{
  WINDOW *before = active_window;
  run(info_get_help_window);
  EXPECT_EQ(active_window, before);
  EXPECT_EQ(windows->next, nullptr);
  EXPECT_EQ(active_window->node, internal_info_help_node);

  // Asked again, the same window takes a fresh node.
  NODE *first = internal_info_help_node;
  run(info_get_help_window);
  EXPECT_NE(internal_info_help_node, first);
  EXPECT_EQ(active_window, before);
  EXPECT_EQ(active_window->node, internal_info_help_node);
}

TEST_F(HelpNodeTest, ATallWindowIsSplitForTheHelp)
{
  start(40);
  WINDOW *text = active_window;
  run(info_get_help_window);
  ASSERT_NE(windows->next, nullptr);
  EXPECT_EQ(active_window, windows->next);
  EXPECT_EQ(active_window->node, internal_info_help_node);
  EXPECT_EQ(text->node->contents, node.contents);
  std::string shown(internal_info_help_node->contents, 60);
  EXPECT_NE(shown.find("x           Close this help window."), std::string::npos);

  // From the other window the help window is found again, not split anew.
  active_window = text;
  run(info_get_help_window);
  EXPECT_EQ(active_window, windows->next);
  EXPECT_EQ(windows->next->next, nullptr);
}

TEST_F(HelpNodeTest, AmongSmallWindowsTheActiveOneShowsTheHelp)
{
  start(40);
  ASSERT_NE(window_make_window(&node), nullptr);
  WINDOW *second = windows->next;
  active_window = second;
  run(info_get_help_window);
  EXPECT_EQ(info_error_was_printed, 0);
  EXPECT_EQ(active_window, second);
  EXPECT_EQ(second->node, internal_info_help_node);
  EXPECT_EQ(windows->node->contents, node.contents);
  EXPECT_EQ(second->next, nullptr);
}

}  // namespace
