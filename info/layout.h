// Line layout: how node text is broken into screen lines.
#ifndef INFO_LAYOUT_H
#define INFO_LAYOUT_H

// Set by the options --show-malformed-multibytes and
// --no-show-malformed-multibytes: bytes that do not decode are shown
// rather than dropped.
extern int show_malformed_multibyte_p;

#endif
