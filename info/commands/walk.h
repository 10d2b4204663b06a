// Walking the node structure when motion runs off a node's edge.
#ifndef SCRIVEL_INFO_COMMANDS_WALK_H
#define SCRIVEL_INFO_COMMANDS_WALK_H

struct NODE;
typedef struct window_struct WINDOW;

// 1 when the walkers treat the node as the last of its document.
int last_node_p(NODE *node);

// Move the window to the next or previous node for a "scroll-behaviour"
// value; non-zero when the walk stopped with a message of its own.
int forward_move_node_structure(WINDOW *window, int behaviour);
int backward_move_node_structure(WINDOW *window, int behaviour);

#endif
