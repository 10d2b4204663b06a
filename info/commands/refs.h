// Moving between and choosing the references of a node, the window
// histories seen as commands, and the menu of visited nodes.
#ifndef SCRIVEL_INFO_COMMANDS_REFS_H
#define SCRIVEL_INFO_COMMANDS_REFS_H

#include <string>

#include "keys/command-table.h"
#include "screen/window.h"

struct NODE;
struct REFERENCE;

// Moving between references (refmotion.cpp).

// Puts point on the next reference in direction dir (1 or -1) within the
// window's node; 1 when there is none that way and cursor movement may
// scroll into the next node (nothing moved), else 0.
int info_move_to_xref(WINDOW *window, int count, unsigned char key, int dir);

// The history commands (commands/history.cpp).

// The name to kill, a new string; null when the read was aborted.
char *read_nodename_to_kill(WINDOW *&window);
// Removes the window's current history entry when its node has nodename.
void kill_node(WINDOW *window, const char *nodename);

// Menu items, cross references and goto (commands/menu.cpp).

// A translated prompt format with one "%s" filled in.
std::string prompt_with(const char *format, const char *arg);

typedef REFERENCE **REFERENCE_LIST_BUILDER(NODE *node);

// A new one-entry list with a copy of the reference nearest to pos, or
// null for an empty list.
REFERENCE **nearest_xref(REFERENCE **list, long pos);
void info_menu_or_ref_item(WINDOW *window, int count, unsigned char key,
                           REFERENCE_LIST_BUILDER *builder, int ask_p);

// The visited-nodes menu (visited.cpp).

// "*Node Menu*"; the name the menu node is shown under.
extern char *nodemenu_nodename;

NODE *get_visited_nodes();
char *format_node_info(NODE *node);
const char *nodemenu_format_info();
int compare_strings(const void *a, const void *b);

#endif
