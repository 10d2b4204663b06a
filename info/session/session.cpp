// Starting an interactive session: the terminal, the key maps, the windows,
// the signal handler, the screen image and the first node, in that order.
#include "session/session.h"

#include <cstdio>
#include <cstdlib>

#include "i18n.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "screen/display.h"
#include "screen/message.h"
#include "screen/signals.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "session/report.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"

namespace {

const char info_version[] = "5.1";

// The tallest window, the first of several equally tall ones.
WINDOW *
tallest_window()
{
  WINDOW *tallest = nullptr;
  for (WINDOW *w = windows; w; w = w->next)
    if (!tallest || w->height > tallest->height)
      tallest = w;
  return tallest;
}

}  // namespace

void
initialize_info_session(NODE *node, int clear_screen)
{
  const char *term = getenv("TERM");
  terminal_initialize_terminal(term);
  if (terminal_is_dumb_p) {
    info_error(msg_term_too_dumb, term ? term : "dumb");
    exit(1);
  }
  if (clear_screen) {
    terminal_prep_terminal();
    terminal_clear_screen();
  }
  initialize_info_keymaps();
  window_initialize_windows(screenwidth, screenheight);
  initialize_info_signal_handler();
  display_initialize_display(screenwidth, screenheight);
  info_set_node_of_window(0, active_window, node);
  window_deletion_notifier = forget_window_and_nodes;
  display_input_waiting = info_any_buffered_input_p;
  check_histories_p = 1;
  if (!info_input_stream) {
    info_input_stream = stdin;
    setvbuf(stdin, nullptr, _IONBF, 0);
  }
  session_report_in_echo_area(true);
}

void
info_session()
{
  display_update_display(windows);
  info_last_executed_command = nullptr;
  info_read_and_dispatch();
  info_end_session();
}

void
info_end_session()
{
  // The terminal's last row, where the echo area is, whatever height was set.
  terminal_goto_xy(0, (terminal_lines > screenheight ? terminal_lines : screenheight) - 1);
  terminal_clear_to_eol();
  fflush(stdout);
  terminal_unprep_terminal();
  close_dribble_file();
}

std::string
startup_message_text()
{
  // Key texts come out with every "%" doubled, so that the version is the
  // only thing this format fills in.
  const char *format =
      replace_in_documentation(_("Welcome to Info version %s. Type \\[get-help-window] for help, "
                                 "\\[menu-item] for menu item."),
                               0, 1);
  int len = snprintf(nullptr, 0, format, info_version);
  if (len <= 0)
    return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  snprintf(&text[0], text.size(), format, info_version);
  text.resize(static_cast<size_t>(len));
  return text;
}

void
display_startup_message_and_start()
{
  window_message_in_echo_area("%s", startup_message_text().c_str());
  info_session();
}

void
begin_info_session(NODE *node)
{
  initialize_info_session(node, 1);
  display_startup_message_and_start();
}

void
begin_multiple_window_info_session(char *filename, char **nodenames)
{
  for (int i = 0; nodenames[i]; i++) {
    NODE *node = info_get_node(filename, nodenames[i], NODE_SCAN_VERBATIM);
    if (!node)
      break;
    if (i == 0) {
      initialize_info_session(node, 1);
      continue;
    }
    WINDOW *window = nullptr;
    active_window = tallest_window();
    if (active_window)
      window = window_make_window(node);
    if (!window) {
      info_free_node(node);
      display_update_display(windows);
      info_error("%s", active_window ? msg_win_too_small : msg_cant_find_window);
      info_session();
      exit(0);
    }
    window_tile_windows(1);
    remember_window_and_node(window, node);
  }
  display_startup_message_and_start();
}
