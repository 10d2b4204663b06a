// The line breaker that lays node text out into a window's screen lines,
// for drawing and for the line-start tables alike.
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

// The columns the len bytes of text take when a window shows them from
// column hpos on, each character in its screen form.
size_t text_columns(const char *text, size_t len, size_t hpos, bool raw_escapes);

int character_width(int character, int hpos);
int string_width(const char *string, int hpos);

// How one character of node text shows on the screen; shared by the line
// breaker and the column map so that both see the same widths.
struct LayoutPiece {
  const char *form = nullptr;  // the bytes put on the screen
  size_t form_len = 0;
  size_t columns = 0;
  size_t text_bytes = 0;   // node text the piece consumes
  bool delimiter = false;  // LF, CR or TAB: dropped when it does not fit
  bool newline = false;    // LF or CR
  bool tag = false;        // an embedded tag
  bool whole = false;      // moves to the next line whole when it does not fit
};

// The piece at the iterator's current character, starting at column HPOS.
// A form that is not the node text itself is valid until the next call.
LayoutPiece layout_piece(mbi_iterator_t &iter, size_t hpos, int do_tags, bool raw_escapes);

// Whether colour sequences of win's text reach the terminal: only with raw
// escapes on, and never in the echo area, whose messages quote names.
bool window_shows_raw_escapes(const WINDOW *win);

#endif
