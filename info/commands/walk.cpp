// Walking the node structure: where a window goes when the reader runs off
// the end or the start of a node, in reading order or along Next and Prev.
#include "commands/walk.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "commands/pointers.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/layout-map.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/infopath.h"
#include "store/nodes.h"
#include "store/references.h"

namespace {

const char *
no_more_nodes()
{
  return _("No more nodes within this document.");
}

// The last parse names a node, or a file that is not a dir file.
bool
usable_pointer()
{
  return info_parsed_nodename || (info_parsed_filename && !is_dir_name(info_parsed_filename));
}

bool
pointer_parsed()
{
  return info_parsed_filename || info_parsed_nodename;
}

void
parse_prev(NODE *node)
{
  info_parse_label("Prev:", node);
  if (!pointer_parsed())
    info_parse_label("Previous:", node);
}

bool
has_menu(NODE *node)
{
  REFERENCE **menu = info_menu_of_node(node);
  info_free_references(menu);
  return menu != nullptr;
}

// Takes back the history entries a climb added and shows again the node,
// top line and point the window had before it.
void
undo_climb(WINDOW *window, INFO_WINDOW *iw, int old_index, int old_current, int climbed)
{
  // Without a step taken the window still stands where it was, while the
  // history's entry holds where it stood when the node was entered.
  if (!iw || old_index <= 0 || climbed == 0)
    return;
  while (iw->nodes_index > old_index)
    history_remove_entry(iw, iw->nodes_index - 1);
  iw->current = old_current;
  window->node = iw->nodes[old_current];
  window->pagetop = iw->pagetops[old_current];
  window->point = iw->points[old_current];
  recalculate_line_starts(window);
  window->flags |= WINDOW_NEEDS_UPDATE;
}

// Climbs Up until a node has a Next that is not where the climb came from.
int
climb_and_go_next(WINDOW *window)
{
  INFO_WINDOW *iw = get_info_window_of_window(window);
  int old_index = iw ? iw->nodes_index : 0;
  int old_current = iw ? iw->current : 0;
  // Up pointers that lead back to a node already passed would climb forever.
  std::set<std::string> passed{node_key(window->node)};
  int climbed = 0;

  while (!info_error_was_printed) {
    info_parse_label("Up:", window->node);
    if (!usable_pointer()) {
      undo_climb(window, iw, old_index, old_current, climbed);
      info_error("%s", no_more_nodes());
      return 1;
    }
    info_handle_pointer("Up", window);
    if (info_error_was_printed)
      break;
    climbed++;
    if (!passed.insert(node_key(window->node)).second) {
      undo_climb(window, iw, old_index, old_current, climbed);
      info_error("%s", no_more_nodes());
      return 1;
    }

    info_parse_label("Next:", window->node);
    if (!usable_pointer())
      continue;
    if (!info_parsed_filename && info_parsed_nodename) {
      std::string next = info_parsed_nodename;
      REFERENCE **menu = info_menu_of_node(window->node);
      bool came_from = menu && menu[0] && menu[0]->nodename && next == menu[0]->nodename;
      info_free_references(menu);
      if (came_from)
        continue;
      info_parse_label("Next:", window->node);
    }
    info_handle_pointer("Next", window);
    return 0;
  }
  return info_error_was_printed;
}

int
forward_continuous(WINDOW *window)
{
  if (last_node_p(window->node)) {
    switch (scroll_last_node) {
    case SLN_Stop:
      info_error("%s", no_more_nodes());
      return 1;
    case SLN_Scroll:
      break;
    case SLN_Top:
      info_parse_and_select("Top", window);
      return 0;
    default:
      abort();
    }
  }
  if (has_menu(window->node)) {
    info_menu_digit(window, 1, '1');
    return 0;
  }
  info_parse_label("Next:", window->node);
  if (usable_pointer()) {
    info_handle_pointer("Next", window);
    return 0;
  }
  return climb_and_go_next(window);
}

int
backward_continuous(WINDOW *window)
{
  parse_prev(window->node);
  if (!usable_pointer()) {
    info_parse_label("Up:", window->node);
    if (!usable_pointer()) {
      info_error("%s", _("No `Prev' or `Up' for this node within this document."));
      return 1;
    }
    info_handle_pointer("Up", window);
    return 0;
  }
  if (info_parsed_nodename && !info_parsed_filename) {
    std::string prev = info_parsed_nodename;
    info_parse_label("Up:", window->node);
    // The previous node is the parent: show it without entering its menu.
    if (!info_parsed_filename && info_parsed_nodename && prev == info_parsed_nodename) {
      info_handle_pointer("Prev", window);
      return 0;
    }
    parse_prev(window->node);
  }
  info_handle_pointer("Prev", window);

  // Last menu items that lead back to a node already passed end the descent.
  std::set<std::string> passed;
  while (!info_error_was_printed && has_menu(window->node) &&
         passed.insert(node_key(window->node)).second)
    info_menu_digit(window, 1, '0');
  return 0;
}

}  // namespace

int
last_node_p(NODE *node)
{
  info_parse_label("Next:", node);
  if (usable_pointer())
    return 0;
  info_parse_label("Up:", node);
  if (!usable_pointer())
    return 1;
  // An Up naming only a file means that file's Top node.
  return !info_parsed_nodename || strcmp(info_parsed_nodename, "Top") == 0;
}

int
forward_move_node_structure(WINDOW *window, int behaviour)
{
  switch (behaviour) {
  case IS_PageOnly:
    info_error("%s", msg_at_node_bottom);
    return 1;
  case IS_NextOnly:
    info_parse_label("Next:", window->node);
    if (!pointer_parsed()) {
      info_error(msg_no_pointer, _("Next"));
      return 1;
    }
    info_handle_pointer("Next", window);
    return info_error_was_printed;
  case IS_Continuous:
    return forward_continuous(window);
  default:
    return info_error_was_printed;
  }
}

int
backward_move_node_structure(WINDOW *window, int behaviour)
{
  switch (behaviour) {
  case IS_PageOnly:
    info_error("%s", msg_at_node_top);
    return 1;
  case IS_NextOnly:
    parse_prev(window->node);
    if (!pointer_parsed()) {
      info_error("%s", _("No `Prev' for this node."));
      return 1;
    }
    info_handle_pointer("Prev", window);
    return 0;
  case IS_Continuous:
    return backward_continuous(window);
  default:
    return 0;
  }
}

void
info_global_next_node(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_global_prev_node(window, -count, key);
    return;
  }
  for (; count > 0 && !info_error_was_printed; count--)
    forward_move_node_structure(window, IS_Continuous);
}

void
info_global_prev_node(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_global_next_node(window, -count, key);
    return;
  }
  for (; count > 0 && !info_error_was_printed; count--)
    backward_move_node_structure(window, IS_Continuous);
}
