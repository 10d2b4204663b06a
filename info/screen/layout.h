// The line breaker that lays node text out into a window's screen lines,
// for drawing and for the line-start tables alike, and the column map of
// the line that holds point.
#ifndef SCRIVEL_INFO_SCREEN_LAYOUT_H
#define SCRIVEL_INFO_SCREEN_LAYOUT_H

#include <cstddef>

#include "mbiter.h"
#include "screen/window.h"
#include "store/escapes.h"

// The user variable "ISO-Latin": bytes 160 to 255 are shown as they are.
extern int ISO_Latin_p;
// The user variable "scroll-step".
extern int window_scroll_step;

// Called for each finished screen line; a non-zero result stops the layout.
typedef int (*line_callback)(void *closure, size_t pline_index, size_t lline_index,
                             const char *src_line, char *printed_line, size_t pl_index,
                             size_t pl_count);

size_t process_node_text(WINDOW *win, char *start, int do_tags, line_callback fun, void *closure);
// The result is a shared buffer, valid until the next call.
char *printed_representation(const char *character, size_t len, size_t hpos, size_t *plen);
int info_tag(mbi_iterator_t iter, int handle, size_t *plen);

struct calc_closure {
  WINDOW *win;
  size_t line_starts_slots;
};

void calculate_line_starts(WINDOW *window);
void recalculate_line_starts(WINDOW *window);
int _calc_line_starts(void *closure, size_t pline_index, size_t lline_index, const char *src_line,
                      char *printed_line, size_t pl_index, size_t pl_count);
void calc_closure_expand(calc_closure *cp);
size_t window_log_to_phys_line(WINDOW *window, size_t ln);
int window_line_of_point(WINDOW *window);
void window_adjust_pagetop(WINDOW *window);
// The one routine that changes a window's top line: it keeps point inside
// the window and scrolls the terminal's rows when that pays.
void set_window_pagetop(WINDOW *window, int desired_top);
// Puts point at the start of the window's top line.
void window_point_to_top_line(WINDOW *window);

typedef void (*scan_callback)(void *closure, long cpos, size_t replen);

void window_line_map_init(WINDOW *win);
void window_compute_line_map(WINDOW *win);
long window_scan_line(WINDOW *win, int line, int phys, scan_callback fun, void *closure);
void add_line_map(void *closure, long cpos, size_t replen);
void line_map_init(LINE_MAP *map, NODE *node, int line);
void line_map_add(LINE_MAP *map, long pos);
int window_point_to_column(WINDOW *win, long point, long *np);
int window_get_cursor_column(WINDOW *window);
int window_get_goal_column(WINDOW *window);
int window_chars_to_goal(WINDOW *win, int goal);
long window_end_of_line(WINDOW *win);

// The columns the len bytes of text take when a window shows them from
// column hpos on, each character in its screen form.
size_t text_columns(const char *text, size_t len, size_t hpos, bool raw_escapes);

int character_width(int character, int hpos);
int string_width(const char *string, int hpos);

#endif
