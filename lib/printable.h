// Text from documents in the printable form the echo area shows, for
// every place that writes such text to a terminal outside the screen.
#ifndef SCRIVEL_LIB_PRINTABLE_H
#define SCRIVEL_LIB_PRINTABLE_H

#include <cstddef>
#include <string>
#include <string_view>

// Control bytes become `^X' (DEL `^?'), and C1 controls, bytes that are no
// character of the locale and characters that cannot be printed become
// `\ooo' per byte; printable characters, tabs and newlines stay as they are.
std::string printable_text(std::string_view text);

#endif
