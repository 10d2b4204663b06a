// The line-start tables of a window's node and the column map of the line
// that holds point.
#ifndef SCRIVEL_INFO_SCREEN_LAYOUT_MAP_H
#define SCRIVEL_INFO_SCREEN_LAYOUT_MAP_H

#include <cstddef>

typedef struct window_struct WINDOW;

void calculate_line_starts(WINDOW *window);
void recalculate_line_starts(WINDOW *window);
size_t window_log_to_phys_line(WINDOW *window, size_t ln);
int window_line_of_point(WINDOW *window);
void window_adjust_pagetop(WINDOW *window);
void window_line_map_init(WINDOW *win);
void window_compute_line_map(WINDOW *win);
int window_point_to_column(WINDOW *win, long point, long *np);
int window_get_cursor_column(WINDOW *window);
int window_get_goal_column(WINDOW *window);
int window_chars_to_goal(WINDOW *win, int goal);
long window_end_of_line(WINDOW *win);

#endif
