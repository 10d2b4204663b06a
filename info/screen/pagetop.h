// Moving a window's top line.
#ifndef SCRIVEL_INFO_SCREEN_PAGETOP_H
#define SCRIVEL_INFO_SCREEN_PAGETOP_H

typedef struct window_struct WINDOW;

// The one routine that changes a window's top line: it keeps point inside
// the window and scrolls the terminal's rows when that pays.
void set_window_pagetop(WINDOW *window, int desired_top);
// Puts point at the start of the window's top line.
void window_point_to_top_line(WINDOW *window);

#endif
