// A small stand-in for the reader's session, for testing the screen layer
// on a real terminal: it shows a text file as a node and reacts to a few
// keys and to signals.  Not installed.
//
//   screen-driver FILE
//
// Keys: n/p one line down/up, SPC/b a page down/up, d/u point down/up a
// line, 2 split, 0 delete the active window, o other window, t tile,
// g/s grow/shrink the active window, w toggle wrapping, m/r push/pop a
// message, l redraw, q quit; any other key rings the bell and is named in
// the echo area.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <unistd.h>

#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "screen/signals.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "store/diag.h"
#include "xalloc.h"

namespace {

// The top-line change of the scrolling commands, moving unchanged rows
// with the terminal's line insertion and deletion.
void
set_pagetop(WINDOW *w, long top)
{
  if (top < 0)
    top = 0;
  if (w->line_count > 0 && top >= static_cast<long>(w->line_count))
    top = static_cast<long>(w->line_count) - 1;
  long old = w->pagetop;
  if (top == old)
    return;
  w->pagetop = static_cast<int>(top);
  int line = window_line_of_point(w);
  if (line < top || line > top + static_cast<long>(w->height) - 1)
    w->point = w->line_count ? w->line_starts[top] - w->node->contents : 0;
  w->flags |= WINDOW_NEEDS_UPDATE;
  long amount = top > old ? top - old : old - top;
  long height = static_cast<long>(w->height);
  long first = static_cast<long>(w->first_row);
  if (amount < height) {
    if (top > old)
      display_scroll_display(static_cast<int>(first + amount), static_cast<int>(first + height),
                             static_cast<int>(-amount));
    else
      display_scroll_display(static_cast<int>(first), static_cast<int>(first + height - amount),
                             static_cast<int>(amount));
  }
}

void
move_point_lines(WINDOW *w, int lines)
{
  if (w->line_count == 0)
    return;
  long line = window_line_of_point(w) + lines;
  if (line < 0)
    line = 0;
  if (line >= static_cast<long>(w->line_count))
    line = static_cast<long>(w->line_count) - 1;
  w->point = w->line_starts[line] - w->node->contents;
  window_adjust_pagetop(w);
}

void
quit(int status)
{
  terminal_goto_xy(0, screenheight - 1);
  terminal_clear_to_eol();
  fflush(stdout);
  terminal_unprep_terminal();
  exit(status);
}

// Waits for a key; handled signals are finished here, between keys.
int
next_key()
{
  int wake = info_signal_wakeup_fd();
  for (;;) {
    info_handle_pending_signals();
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(STDIN_FILENO, &fds);
    if (wake >= 0)
      FD_SET(wake, &fds);
    if (select((wake > STDIN_FILENO ? wake : STDIN_FILENO) + 1, &fds, nullptr, nullptr, nullptr) <
        0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    if (!FD_ISSET(STDIN_FILENO, &fds))
      continue;
    unsigned char key;
    ssize_t n = read(STDIN_FILENO, &key, 1);
    if (n == 1)
      return key;
    if (n < 0 && errno == EINTR)
      continue;
    return -1;
  }
}

void
dispatch(int key)
{
  WINDOW *w = active_window;
  switch (key) {
  case 'n':
    set_pagetop(w, w->pagetop + 1);
    break;
  case 'p':
    set_pagetop(w, w->pagetop - 1);
    break;
  case ' ':
    set_pagetop(w, w->pagetop + static_cast<long>(w->height) - 2);
    break;
  case 'b':
    set_pagetop(w, w->pagetop - static_cast<long>(w->height) + 2);
    break;
  case 'd':
    move_point_lines(w, 1);
    break;
  case 'u':
    move_point_lines(w, -1);
    break;
  case '2':
    if (!window_make_window(nullptr))
      window_message_in_echo_area("%s", msg_win_too_small);
    break;
  case '0':
    if (!windows->next)
      window_message_in_echo_area("%s", msg_cant_kill_last);
    window_delete_window(w);
    break;
  case 'o':
    active_window = w->next ? w->next : windows;
    break;
  case 't':
    window_tile_windows(1);
    break;
  case 'g':
    window_change_window_height(w, 1);
    break;
  case 's':
    window_change_window_height(w, -1);
    break;
  case 'w':
    window_toggle_wrap(w);
    break;
  case 'm':
    message_in_echo_area("%s", "Temporary message");
    break;
  case 'r':
    unmessage_in_echo_area();
    break;
  case 'l':
    terminal_clear_screen();
    display_clear_display(the_display);
    window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
    break;
  default:
    terminal_ring_bell();
    window_message_in_echo_area("Unbound key %d", key);
    break;
  }
}

}  // namespace

int
main(int argc, char **argv)
{
  program_name = "info";
  setlocale(LC_ALL, "");
  init_messages();
  if (argc != 2) {
    fprintf(stderr, "usage: screen-driver FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    fprintf(stderr, "screen-driver: cannot read %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string contents = text.str();

  // The node lasts as long as the program: the window shows it to the end.
  static NODE node{};
  node.filename = xstrdup(argv[1]);
  node.nodename = xstrdup("Top");
  node.contents = static_cast<char *>(xmemdup(contents.c_str(), contents.size() + 1));
  node.nodelen = static_cast<long>(contents.size());

  // The session's start, in its order.
  terminal_initialize_terminal(nullptr);
  if (terminal_is_dumb_p) {
    const char *term = getenv("TERM");
    info_error(msg_term_too_dumb, term ? term : "dumb");
    return 1;
  }
  terminal_prep_terminal();
  terminal_clear_screen();
  window_initialize_windows(screenwidth, screenheight);
  initialize_info_signal_handler();
  display_initialize_display(screenwidth, screenheight);
  window_set_node_of_window(active_window, &node);
  window_message_in_echo_area("%s", "Screen driver ready.");

  for (;;) {
    display_update_display(windows);
    display_cursor_at_point(active_window);
    int key = next_key();
    if (key < 0 || key == 'q')
      quit(0);
    window_clear_echo_area();
    dispatch(key);
  }
}
