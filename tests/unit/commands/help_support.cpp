/*
 * Puts a known session under each help test. start() builds the key maps on its first call in the
 * process, then lays out a fresh screen showing a 61-line node and turns reports to the echo area.
 * A test queues keys with type(), calls a command through run() and reads the answer with echo().
 * TearDown() undoes the report setting.
 */
#include "help_support.h"

#include <cstdlib>

#include "keys/keymap.h"
#include "screen/message.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "session/report.h"
#include "store/diag.h"
#include "store/files.h"
#include "support/session.h"

void
HelpTest::start(int rows)
{
  static bool maps = false;
  if (!maps) {
    setenv("KEYMINT", "/nonexistent/help-test-keys", 1);
    // A terminal's special keys, so that every default binding is made.
    static char kr[] = "\033[C", kl[] = "\033[D", ku[] = "\033[A", kd[] = "\033[B",
                kP[] = "\033[5~", kN[] = "\033[6~", kh[] = "\033[1~", ke[] = "\033[4~",
                kx[] = "\033[3~", ki[] = "\033[2~";
    // These pointers outlive the call, which is why the sequences are static arrays and not
    // locals.
    term_kr = kr, term_kl = kl, term_ku = ku, term_kd = kd, term_kP = kP;
    term_kN = kN, term_kh = kh, term_ke = ke, term_kx = kx, term_ki = ki;
    initialize_info_keymaps();
    maps = true;
  }
  // Assigned, not appended, because a test may call start() again after SetUp(). The text must be
  // complete before node.contents takes its address, since growing the string can move its buffer.
  contents = "A node for the help tests.\n";
  for (int i = 0; i < 60; i++)
    contents += "Line of text.\n";
  node = NODE{};
  node.filename = const_cast<char *>("/doc/help.info");
  node.nodename = const_cast<char *>("Top");
  node.contents = &contents[0];
  node.nodelen = static_cast<long>(contents.size());

  reset_session_state(80, rows);
  // The history owns what it is given: it gets its own record.
  NODE *record = info_copy_node(&node);
  window_set_node_of_window(windows, record);
  remember_window_and_node(windows, record);
  // Reports go to the echo area, as they do once a session runs.
  session_report_in_echo_area(true);
  window_clear_echo_area();
}

void
HelpTest::TearDown()
{
  EXPECT_EQ(echo_area_is_active, 0);
  // Cleared even after the check fails, so one test's open prompt does not carry over to the next.
  echo_area_is_active = 0;
  session_report_in_echo_area(false);
}

void
HelpTest::type(const std::string &keys)
{
  for (char c : keys)
    info_push_typeahead(static_cast<unsigned char>(c));
}

std::string
HelpTest::echo()
{
  NODE *shown = the_echo_area->node;
  if (!shown || !shown->contents)
    return "";
  std::string text(shown->contents, static_cast<size_t>(shown->nodelen));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\0'))
    text.pop_back();
  return text;
}

void
HelpTest::run(void (*command)(WINDOW *, int, unsigned char), int count, int explicit_arg)
{
  // Cleared first, so that afterwards the flag speaks for this command alone.
  info_error_was_printed = 0;
  info_explicit_arg = explicit_arg;
  command(active_window, count, 0);
  info_explicit_arg = 0;
}
