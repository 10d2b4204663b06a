// Escape sequences and malformed multibyte text in documents: the settings
// the options give, and recognising the colour sequences that are kept.
#ifndef SCRIVEL_INFO_STORE_ESCAPES_H
#define SCRIVEL_INFO_STORE_ESCAPES_H

#include <cstddef>

#include "mbiter.h"

// --raw-escapes (the default) and --no-raw-escapes: colour sequences of
// the text are passed to the terminal rather than shown as text.
extern int raw_escapes_p;
// --show-malformed-multibytes: invalid multibyte sequences get a visible
// form instead of being dropped.
extern int show_malformed_multibyte_p;

// Non-zero, with the sequence's length in *plen, when iter is at a colour
// sequence that is kept (ESC [ one or two digits m); 0 when raw escapes
// are off.
int ansi_escape(mbi_iterator_t iter, size_t *plen);

#endif
