// Redisplay: brings the terminal up to date with the windows, against an
// image of what each screen row shows.
#ifndef SCRIVEL_INFO_SCREEN_DISPLAY_H
#define SCRIVEL_INFO_SCREEN_DISPLAY_H

#include <cstddef>

#include "screen/window.h"

// One row of the screen image.
typedef struct {
  char *text;   // the bytes last written to the row, NUL-terminated
  int textlen;  // columns the row shows
  int inverse;  // the row shows a mode line
} DISPLAY_LINE;

// The screen image, one entry per row and a null entry after them; made by
// display_initialize_display.
extern DISPLAY_LINE **the_display;

// Set and cleared by the input layer while keys are replayed from a file:
// updates then draw nothing.
extern int display_inhibited;
// Set when the last update stopped because input was waiting.
extern int display_was_interrupted_p;
// Asked while drawing: non-zero when typed-ahead keys wait, so that an
// update stops at once; installed by the session's input.
extern int (*display_input_waiting)();

void display_initialize_display(int width, int height);
void display_clear_display(DISPLAY_LINE **display);
void display_update_display(WINDOW *window);
void display_update_one_window(WINDOW *win);
void display_scroll_display(int start, int end, int amount);
void display_scroll_line_starts(WINDOW *window, int old_pagetop, char **old_starts, int old_count);
void display_cursor_at_point(WINDOW *window);

#endif
