// How one character of node text shows on the screen; shared by the line
// breaker and the column map so that both see the same widths.
#ifndef SCRIVEL_INFO_SCREEN_LAYOUT_PIECE_H
#define SCRIVEL_INFO_SCREEN_LAYOUT_PIECE_H

#include <cstddef>

#include "mbiter.h"
#include "screen/window.h"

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
