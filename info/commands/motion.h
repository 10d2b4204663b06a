// Moving point and the top line within a window, walking from node to node
// when that runs off a node's edge, and the commands on the window layout.
#ifndef SCRIVEL_INFO_COMMANDS_MOTION_H
#define SCRIVEL_INFO_COMMANDS_MOTION_H

#include "screen/window.h"

// Cursor motion (motion.cpp).

// Brings point's line into view, redraws the window when it needs it and
// puts the terminal cursor at point.
void info_show_point(WINDOW *window);

// Puts point on display line new_line at the goal column; old is the line
// point was on, -1 when it could not be found.
void move_to_new_line(int old, int new_line, WINDOW *window);

// "next-line" with the count, only when 0 <= count < the window's line
// count; used for the line numbers of menu items.
void internal_next_line(WINDOW *window, int count, unsigned char key);

// Moves point down to the display line where the node's logical line
// line_number (the first is 1) begins, as "next-line" does; for the
// "(line N)" of menu items and index entries.
void move_to_logical_line(WINDOW *window, int line_number);

// Walking the node structure (walk.cpp).

// 1 when the walkers treat the node as the last of its document.
int last_node_p(NODE *node);

// Move the window to the next or previous node for a "scroll-behaviour"
// value; non-zero when the walk stopped with a message of its own.
int forward_move_node_structure(WINDOW *window, int behaviour);
int backward_move_node_structure(WINDOW *window, int behaviour);

// Scrolling (scroll.cpp).

// Lines that every screenful scroll moves when above 0; set by the
// "-set-window" scroll commands.
extern int default_window_size;
// Lines that the half-screen scrolls move when above 0; set by them.
extern int default_scroll_size;

void _scroll_forward(WINDOW *window, int count, unsigned char key, int behaviour);
void _scroll_backward(WINDOW *window, int count, unsigned char key, int behaviour);

// Window commands (commands/window.cpp).

// Whether the search commands take their string as a regular expression;
// only "toggle-regexp" changes it.
extern int use_regex;

#endif
