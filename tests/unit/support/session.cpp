/*
 * Puts the program's global window, history and input state back to a known start between tests.
 * The resets build on each other: histories go first, then the windows they refer to, then new
 * windows are made for the requested size. Nodes over test-owned text detach themselves from the
 * listed windows when they die.
 */
#include "support/session.h"

#include <cstdlib>

#include "screen/display.h"
#include "screen/terminal.h"
#include "session/completion.h"
#include "session/echo-area.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "store/diag.h"
#include "support/terminal.h"

TestNode::TestNode(const std::string &text, const char *file, const char *name)
    : contents(text), filename(file), nodename(name)
{
  // The node borrows the buffers of this object's own strings, so changing those strings later may
  // leave its pointers dangling.
  node.filename = &filename[0];
  node.nodename = &nodename[0];
  node.contents = &contents[0];
  node.nodelen = static_cast<long>(contents.size());
}

TestNode::~TestNode()
{
  // A window that outlives the fixture would otherwise keep a pointer to a dead node.
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node == &node)
      window_set_node_of_window(w, nullptr);
}

std::string
numbered_lines(int n)
{
  std::string text;
  for (int i = 0; i < n; i++)
    text += "line " + std::to_string(i) + "\n";
  return text;
}

void
forget_all_histories()
{
  // Entry 0 is dropped each time round, so the loop ends only because the call lowers
  // info_windows_index.
  while (info_windows_index > 0)
    forget_window_and_nodes(info_windows[0]->window);
}

namespace {

void
free_window(WINDOW *w)
{
  free(w->line_starts);
  free(w->log_line_no);
  free(w->line_map.map);
  free(w->modeline);
  free(w);
}

}  // namespace

void
drop_windows()
{
  // Histories are looked up through their window pointers, so they must go while the windows still
  // exist.
  forget_all_histories();
  for (WINDOW *w = windows; w;) {
    // The link is read before the window holding it is freed.
    WINDOW *next = w->next;
    free_window(w);
    w = next;
  }
  // These two are freed apart from the list walked above, and either may still be null before the
  // first set-up.
  for (WINDOW *w : {the_echo_area, the_screen})
    if (w)
      free_window(w);
  windows = active_window = the_echo_area = the_screen = nullptr;
}

void
fresh_windows(int width, int height)
{
  drop_windows();
  // The windows went without a word to anyone: nothing may still name them.
  calling_window = nullptr;
  calling_window_node = nullptr;
  window_kept_by_resize = nullptr;
  echo_area_completions_window = nullptr;
  window_deletion_notifier = nullptr;
  // The terminal has the screen's rows, as when a session starts, whatever
  // terminal an earlier test loaded.
  terminal_lines = height;
  // Redisplay stops for typeahead as it does in a session.
  display_input_waiting = info_any_buffered_input_p;
  window_initialize_windows(width, height);
}

void
fresh_screen(int width, int height)
{
  init_messages();
  // The terminal comes before the windows and the display, because fresh_windows then sets
  // terminal_lines to the height asked for.
  use_test_terminal("scrtest", width, height);
  forget_all_histories();
  fresh_windows(width, height);
  display_initialize_display(width, height);
}

void
reset_session_state(int width, int height)
{
  forget_all_histories();
  fresh_windows(width, height);
  info_clear_pending_input();
  unsigned char key;
  // Reads and discards keys until none is left, so that input from one test cannot reach the next.
  while (info_get_key_from_typeahead(&key)) {
  }
  ea_last_executed_command = nullptr;
  info_last_executed_command = nullptr;
  echo_area_last_command_was_kill = 0;
  info_aborted_echo_area = 0;
  quit_info_immediately = 0;
  info_explicit_arg = 0;
}
