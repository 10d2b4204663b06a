// Moving point from one menu item or cross reference to the next, within
// the node or on into the neighbouring nodes.
#include "commands/refmotion.h"

#include <cstdlib>
#include <set>
#include <string>
#include <strings.h>

#include "commands/motion.h"
#include "commands/search.h"
#include "commands/walk.h"
#include "keys/variables.h"
#include "screen/layout-map.h"
#include "store/diag.h"
#include "store/man.h"
#include "store/nodes.h"

namespace {

const char menu_item_text[] = "\n* ";
const char menu_line_text[] = "\n* Menu:";
const char xref_text[] = "*Note";

bool
is_menu_line(NODE *node, long pos)
{
  long len = sizeof menu_line_text - 1;
  return pos + len <= node->nodelen && strncasecmp(node->contents + pos, menu_line_text, len) == 0;
}

// The offset of the "\n" before the next menu item from start, the
// menu's own line passed over; -1 when there is none.
long
find_menu_item(NODE *node, long start, int dir)
{
  long pos = info_search_in_node(menu_item_text, node, start, nullptr, dir, 0, 0);
  if (pos != -1 && is_menu_line(node, pos))
    pos = info_search_in_node(menu_item_text, node, pos + dir, nullptr, dir, 0, 0);
  return pos;
}

long
find_xref(NODE *node, long start, int dir)
{
  return info_search_in_node(xref_text, node, start, nullptr, dir, 0, 0);
}

// The position point goes to of the reference met first in direction dir
// from a menu item (its newline) and a cross reference; -1 for neither.
long
choose_reference(long menu, long xref, int dir)
{
  if (menu != -1 && xref != -1) {
    bool menu_first = dir > 0 ? menu < xref : menu > xref;
    return menu_first ? menu + 1 : xref;
  }
  if (menu != -1)
    return menu + 1;
  return xref;
}

// One step; in a node just entered backwards the search starts from the
// node's end, since a reference on its last line lies after that line's
// start, where point was put.
int
step_from_edge(WINDOW *window, int dir, bool from_point)
{
  if (dir > 0 || from_point || !window->node)
    return info_move_to_xref(window, 1, 0, dir);
  long line_start = window->point;
  window->point = window->node->nodelen;
  int result = info_move_to_xref(window, 1, 0, dir);
  if (result == 1)
    window->point = line_start;
  return result;
}

// Steps through the nodes in direction dir until one has a reference.
void
move_to_xref_across_nodes(WINDOW *window, int dir)
{
  // A walk that comes back to a node already searched from its edge would
  // search forever; the starting node was searched only from point, so it
  // is searched once more when the walk comes back to it.
  std::set<std::string> searched;
  bool from_point = true;
  while (step_from_edge(window, dir, from_point) == 1) {
    if (!from_point)
      searched.insert(node_key(window->node));
    from_point = false;
    info_error_was_printed = 0;
    int stopped = dir > 0 ? forward_move_node_structure(window, info_scroll_behaviour)
                          : backward_move_node_structure(window, info_scroll_behaviour);
    if (stopped)
      return;
    if (searched.count(node_key(window->node))) {
      info_error("%s", msg_no_xref_node);
      return;
    }
    if (dir > 0)
      move_to_new_line(0, 0, window);
    else
      move_to_new_line(static_cast<int>(window->line_count),
                       static_cast<int>(window->line_count) - 1, window);
  }
}

}  // namespace

int
info_move_to_xref(WINDOW *window, int, unsigned char, int dir)
{
  NODE *node = window->node;
  if (!node)
    return 0;
  long edge = dir > 0 ? 0 : node->nodelen;
  bool manpage = (node->flags & NF_MANPAGE) != 0;

  long first_menu = find_menu_item(node, edge, dir);
  long first_xref = find_xref(node, edge, dir);
  bool manpage_refs = false;
  if (first_xref == -1 && manpage) {
    first_xref = locate_manpage_xref(node, edge, dir);
    manpage_refs = first_xref != -1;
  }

  if (first_menu == -1 && first_xref == -1) {
    if (cursor_movement_scrolls_p)
      return 1;
    info_error("%s", msg_no_xref_node);
    return 0;
  }

  long from = window->point + dir;
  long next_menu = find_menu_item(node, from, dir);
  long next_xref = find_xref(node, from, dir);
  if (next_xref == -1 && manpage_refs)
    next_xref = locate_manpage_xref(node, from, dir);

  long target = choose_reference(next_menu, next_xref, dir);
  if (target == -1) {
    if (cursor_movement_scrolls_p)
      return 1;
    target = choose_reference(first_menu, first_xref, dir);
  }

  window->point = target;
  window_adjust_pagetop(window);
  window->flags |= WINDOW_NEEDS_UPDATE;
  return 0;
}

void
info_move_to_next_xref(WINDOW *window, int, unsigned char)
{
  move_to_xref_across_nodes(window, 1);
}

void
info_move_to_prev_xref(WINDOW *window, int, unsigned char)
{
  move_to_xref_across_nodes(window, -1);
}
