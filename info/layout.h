// Line layout: how node text is broken into screen lines.
#ifndef INFO_LAYOUT_H
#define INFO_LAYOUT_H

#include <cstddef>

#include "mbiter.h"

// Set by the options --show-malformed-multibytes and
// --no-show-malformed-multibytes: bytes that do not decode are shown
// rather than dropped.
extern int show_malformed_multibyte_p;

// The user variable "ISO-Latin": bytes 128 to 255 are shown as they are.
extern int ISO_Latin_p;
// The user variable "scroll-step".
extern int window_scroll_step;

// 1 with *plen its length when a colour escape sequence starts at the
// iterator's character (only while raw escapes are shown).
int ansi_escape(mbi_iterator_t iter, size_t *plen);

#endif
