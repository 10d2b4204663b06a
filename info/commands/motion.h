// Moving point within a window's node.
#ifndef SCRIVEL_INFO_COMMANDS_MOTION_H
#define SCRIVEL_INFO_COMMANDS_MOTION_H

typedef struct window_struct WINDOW;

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

#endif
