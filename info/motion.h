// Cursor motion within a window.
#ifndef INFO_MOTION_H
#define INFO_MOTION_H

#include "window.h"

// "next-line" with the count, only when 0 <= count < the window's line
// count; used for the line numbers of menu items.
void internal_next_line(WINDOW *window, int count, unsigned char key);

#endif
