// The footnotes window.
#ifndef INFO_FOOTNOTES_H
#define INFO_FOOTNOTES_H

#include "window.h"

// Shows the footnotes of window's node in the footnotes window, or removes
// that window when the node has none.
void info_get_or_remove_footnotes(WINDOW *window);

#endif
