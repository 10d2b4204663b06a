// Going back through a window's history by removing its current node, and
// showing any file whole as one node.
#include "commands/history.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/footnotes.h"
#include "commands/menu.h"
#include "i18n.h"
#include "keys/variables.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

// Gives a window whose history became empty a node of the next history.
void
take_over_entry(WINDOW *window, int index)
{
  // The donor is the history after index, wrapping round to the first: with 3 histories, index 2
  // takes from 0.
  INFO_WINDOW *other = info_windows[index + 1 < info_windows_index ? index + 1 : 0];
  int last = other->nodes_index - 1;
  int entry = other->current;
  // Prefers an entry the other window is not showing now: of 3 entries, current 0 gives entry 2
  // and current 2 gives entry 1. A sole entry is taken itself.
  if (other->current != last)
    entry = last;
  else if (other->current > 0)
    entry = other->current - 1;

  // The other history keeps its own record, so this window gets a copy to put in its own.
  NODE *copy = info_copy_node(other->nodes[entry]);
  window_set_node_of_window(window, copy);
  window->point = other->points[entry];
  window->pagetop = other->pagetops[entry];
  window->flags |= WINDOW_NEEDS_UPDATE;
  remember_window_and_node(window, copy);
}

}  // namespace

// Returns a string the caller frees, or null when the read gave none. The window is a reference so
// that a change made to it here reaches the caller's kill_node.
static char *
read_nodename_to_kill(WINDOW *&window)
{
  const char *current = active_window && active_window->node && active_window->node->nodename
                            ? active_window->node->nodename
                            : "";
  // Copied before the read, since the active window may show another node by the time the answer
  // comes.
  std::string fallback = current;

  // One slot more than there are windows, so the zeroed memory ends the list even when no window
  // is skipped.
  REFERENCE **list = static_cast<REFERENCE **>(xzalloc((info_windows_index + 1) * sizeof *list));
  int count = 0;
  for (int i = 0; i < info_windows_index; i++) {
    WINDOW *w = info_windows[i]->window;
    if (!w->node || !w->node->nodename)
      continue;
    REFERENCE *entry = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
    entry->label = xstrdup(w->node->nodename);
    list[count++] = entry;
  }

  std::string prompt = prompt_with(_("Kill node (%s): "), fallback.c_str());
  char *answer = info_read_completing_in_echo_area(window, prompt.c_str(), list);
  info_free_references(list);

  if (answer && !*answer) {
    free(answer);
    return xstrdup(fallback.c_str());
  }
  return answer;
}

void
kill_node(WINDOW *window, const char *nodename)
{
  // Null stands for an abandoned read, unlike an empty name, which just matches no named node
  // below.
  if (!nodename) {
    info_abort_key(window, 0, 0);
    return;
  }

  // The search stops at this window's history whether or not the name fits, because only its
  // current node can be killed. The index is kept for take_over_entry.
  int index = 0;
  INFO_WINDOW *iw = nullptr;
  for (; index < info_windows_index; index++) {
    INFO_WINDOW *candidate = info_windows[index];
    if (candidate->window == window && candidate->nodes_index > 0) {
      NODE *shown = candidate->nodes[candidate->current];
      if (shown->nodename && strcmp(shown->nodename, nodename) == 0)
        iw = candidate;
      break;
    }
  }
  if (!iw) {
    if (*nodename)
      info_error(_("Cannot kill node `%s'"), nodename);
    else
      window_clear_echo_area();
    return;
  }

  // With one history holding one entry, take_over_entry would have no other history to draw from.
  if (info_windows_index == 1 && iw->nodes_index == 1) {
    info_error("%s", _("Cannot kill the last node"));
    return;
  }

  history_remove_entry(iw, iw->current);
  // The newest entry left is shown, not the neighbour of the removed one: removing entry 1 of 4
  // leaves 3 and shows entry 2.
  iw->current = iw->nodes_index - 1;

  if (iw->nodes_index > 0) {
    NODE *node = iw->nodes[iw->current];
    // The saved point must be in the node before the window is given it.
    node->display_pos = static_cast<unsigned long>(iw->points[iw->current]);
    window_set_node_of_window(window, node);
  } else {
    // An emptied history has just set current to -1, which is no valid index for the entry about
    // to be added.
    iw->current = 0;
    take_over_entry(window, index);
  }

  if (!info_error_was_printed)
    window_clear_echo_area();
  if (auto_footnotes_p)
    info_get_or_remove_footnotes(window);
}

void
info_history_node(WINDOW *window, int, unsigned char)
{
  // A missing name becomes an empty string, because kill_node takes null for an abort.
  const char *name = active_window && active_window->node ? active_window->node->nodename : "";
  // The name is copied because the kill may free the record that holds it.
  std::string copy = name ? name : "";
  kill_node(window, copy.c_str());
}

void
info_kill_node(WINDOW *window, int, unsigned char)
{
  char *name = read_nodename_to_kill(window);
  kill_node(window, name);
  free(name);
}

void
info_view_file(WINDOW *window, int, unsigned char)
{
  char *answer = info_read_in_echo_area(window, _("Find file: "));
  if (!answer) {
    info_abort_key(active_window, 0, 0);
    return;
  }
  if (*answer) {
    // The node name "*" asks for the file whole.
    NODE *node = info_get_node(answer, "*", NODE_SCAN_DEFAULT);
    if (!node) {
      if (info_recent_file_error)
        info_error("%s", info_recent_file_error);
      else
        info_error(_("Cannot find `%s'."), answer);
    } else {
      info_set_node_of_window(1, window, node);
    }
  }
  // Freed only here because the error message above quotes it.
  free(answer);
  if (!info_error_was_printed)
    window_clear_echo_area();
}
