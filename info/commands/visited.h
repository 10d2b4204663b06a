// The menu of visited nodes.
#ifndef SCRIVEL_INFO_COMMANDS_VISITED_H
#define SCRIVEL_INFO_COMMANDS_VISITED_H

struct NODE;

// "*Node Menu*"; the name the menu node is shown under.
extern char *nodemenu_nodename;

NODE *get_visited_nodes();
char *format_node_info(NODE *node);

#endif
