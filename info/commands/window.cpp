// The commands on the window layout: moving between windows, splitting,
// deleting, keeping one, scrolling the other, growing, tiling, wrapping,
// and the switch between regular expressions and literal searches.
#include "commands/window.h"

#include "commands/footnotes.h"
#include "commands/motion.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/scan.h"

int use_regex = 1;

namespace {

WINDOW *
last_window()
{
  WINDOW *w = windows;
  while (w && w->next)
    w = w->next;
  return w;
}

bool
only_one_window()
{
  return !windows || !windows->next;
}

// Moving between windows needs a second window, or the echo area.
bool
refuse_one_window()
{
  if (!only_one_window() || echo_area_is_active)
    return false;
  info_error("%s", msg_one_window);
  return true;
}

void
make_active(WINDOW *window)
{
  if (window == active_window)
    return;
  if (auto_footnotes_p)
    info_get_or_remove_footnotes(window);
  window->flags |= WINDOW_NEEDS_UPDATE;
  active_window = window;
}

// The first ordinary node of the histories that can still be fetched, for
// a new window that would otherwise show one of the reader's own nodes.
NODE *
first_fetchable_history_node()
{
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    for (int j = 0; j < iw->nodes_index; j++) {
      NODE *node = iw->nodes[j];
      if (node->flags & NF_INTERNAL)
        continue;
      const char *file = node->parent ? node->parent : node->filename;
      if (!file || !node->nodename)
        continue;
      if (NODE *fresh = info_get_node(file, node->nodename, NODE_SCAN_VERBATIM))
        return fresh;
    }
  }
  return nullptr;
}

}  // namespace

void
info_next_window(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_prev_window(window, -count, key);
    return;
  }
  if (refuse_one_window())
    return;
  WINDOW *w = window;
  for (; count > 0; count--) {
    if (w->next)
      w = w->next;
    else if (echo_area_is_active && w != the_echo_area)
      w = the_echo_area;
    else
      w = windows;
  }
  make_active(w);
}

void
info_prev_window(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_next_window(window, -count, key);
    return;
  }
  if (refuse_one_window())
    return;
  WINDOW *w = window;
  for (; count > 0; count--) {
    if (w == the_echo_area || (w == windows && !echo_area_is_active))
      w = last_window();
    else if (w == windows)
      w = the_echo_area;
    else
      w = w->prev;
  }
  make_active(w);
}

void
info_split_window(WINDOW *window, int, unsigned char)
{
  WINDOW *was_active = active_window;
  active_window = window;
  WINDOW *split = window_make_window(window->node);
  active_window = was_active;
  if (!split) {
    info_error("%s", msg_win_too_small);
    return;
  }
  info_show_point(window);

  if (split->node && (split->node->flags & NF_INTERNAL))
    if (NODE *node = first_fetchable_history_node())
      window_set_node_of_window(split, node);
  split->pagetop = window->pagetop;
  if (auto_tiling_p)
    window_tile_windows(0);
  else
    window_adjust_pagetop(split);
  remember_window_and_node(split, split->node);
}

void
info_delete_window(WINDOW *window, int, unsigned char)
{
  if (only_one_window()) {
    info_error("%s", msg_cant_kill_last);
    return;
  }
  if (window->flags & WINDOW_PERMANENT) {
    info_error("%s", _("Cannot delete a permanent window"));
    return;
  }
  info_delete_window_internal(window);
  if (auto_footnotes_p)
    info_get_or_remove_footnotes(active_window);
  if (auto_tiling_p)
    window_tile_windows(0);
}

void
info_keep_one_window(WINDOW *window, int, unsigned char)
{
  long old_top = window->pagetop;
  long old_first = static_cast<long>(window->first_row);
  long old_height = window_rows(window);
  bool deleted = false;
  for (;;) {
    WINDOW *w = windows;
    while (w && (w == window || (w->flags & WINDOW_PERMANENT)))
      w = w->next;
    // Run from the echo area, which is no window of the chain, the last
    // window of the chain stays.
    if (!w || !windows->next)
      break;
    info_delete_window_internal(w);
    deleted = true;
  }
  if (deleted) {
    // The rows the window kept are moved to where its text now stands.
    long amount = (static_cast<long>(window->first_row) - old_first) -
                  (static_cast<long>(window->pagetop) - old_top);
    if (amount != 0)
      display_scroll_display(static_cast<int>(old_first), static_cast<int>(old_first + old_height),
                             static_cast<int>(amount));
  }
  window->flags |= WINDOW_NEEDS_UPDATE;
}

void
info_scroll_other_window(WINDOW *window, int count, unsigned char key)
{
  if (only_one_window()) {
    info_error("%s", msg_one_window);
    return;
  }
  WINDOW *other = window->next ? window->next : window->prev;
  if (!other)
    other = windows;
  info_scroll_forward(other, count, key);
}

void
info_scroll_other_window_backward(WINDOW *window, int count, unsigned char key)
{
  info_scroll_other_window(window, -count, key);
}

void
info_grow_window(WINDOW *window, int count, unsigned char)
{
  window_change_window_height(window, count);
}

void
info_tile_windows(WINDOW *, int, unsigned char)
{
  window_tile_windows(1);
}

void
info_toggle_wrap(WINDOW *window, int, unsigned char)
{
  window_toggle_wrap(window);
}

void
info_toggle_regexp(WINDOW *, int, unsigned char)
{
  use_regex = !use_regex;
  if (use_regex)
    window_message_in_echo_area("%s", _("Using regular expressions for searches."));
  else
    window_message_in_echo_area("%s", _("Using literal strings for searches."));
}
