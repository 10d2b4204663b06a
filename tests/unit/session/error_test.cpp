/*
 * Exercises the reporting calls with standard error captured and compares the exact output, prefix
 * and newline included. No windows are set up here, so each report is expected on standard error.
 * The tests share global state such as program_name and info_error_was_printed, and each sets what
 * it depends on before it makes the call. The last test checks the message texts that
 * init_messages stores.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/display.h"
#include "screen/message.h"
#include "session/report.h"
#include "store/diag.h"
#include "store/nodes.h"
#include "xalloc.h"

namespace {

TEST(InfoError, BeforeWindowsGoesToStandardErrorWithPrefix)
{
  struct Case {
    const char *format;
    const char *arg;
    const char *expect;
  } cases[] = {
      {"%s", "Done.", "info: Done.\n"},
      {"Cannot find node `%s'.", "Intro", "info: Cannot find node `Intro'.\n"},
      // Outside text is an argument: its percent signs stay as they are.
      {"%s", "100%s sure", "info: 100%s sure\n"},
  };
  program_name = "info";
  for (const Case &c : cases) {
    // Cleared for each case, or the 1 left by the first case would satisfy the check for the later
    // ones.
    info_error_was_printed = 0;
    testing::internal::CaptureStderr();
    info_error(c.format, c.arg);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expect);
    EXPECT_EQ(info_error_was_printed, 1);
  }
}

TEST(InfoError, WhileKeysAreReplayedReportsGoToStandardError)
{
  program_name = "info";
  session_report_in_echo_area(true);
  display_inhibited = 1;
  testing::internal::CaptureStderr();
  info_error("%s", "Quit");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "info: Quit\n");
  // Both settings are global and are put back for the tests that follow. The check above is an
  // EXPECT, so a mismatch still reaches these lines.
  session_report_in_echo_area(false);
  display_inhibited = 0;
}

TEST(ShowErrorNode, BeforeWindowsTheNodeTextGoesToStandardError)
{
  program_name = "info";
  info_error_was_printed = 0;
  NODE *node = format_message_node("No menu item `%s' in node `%s'.", "x", "(dir)Top");
  testing::internal::CaptureStderr();
  show_error_node(node);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "info: No menu item `x' in node `(dir)Top'.\n");
  EXPECT_EQ(info_error_was_printed, 1);
}

TEST(InitMessages, FillsEverySharedText)
{
  init_messages();
  // Holds the addresses of the pointers, so the loop reads what init_messages stored in them.
  const char *const *texts[] = {
      &msg_cant_find_node, &msg_cant_file_node, &msg_cant_find_window, &msg_cant_find_point,
      &msg_cant_kill_last, &msg_no_menu_node,   &msg_no_foot_node,     &msg_no_xref_node,
      &msg_no_pointer,     &msg_term_too_dumb,  &msg_at_node_bottom,   &msg_at_node_top,
      &msg_one_window,     &msg_win_too_small,  &msg_cant_make_help,
  };
  for (const char *const *t : texts)
    ASSERT_NE(*t, nullptr);
  EXPECT_STREQ(msg_cant_find_node, "Cannot find node `%s'.");
  EXPECT_STREQ(msg_cant_file_node, "Cannot find node `(%s)%s'.");
  EXPECT_STREQ(msg_no_pointer, "No `%s' pointer for this node.");
}

}  // namespace
