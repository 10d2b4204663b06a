// Outside text in the printable form every message, listing and path
// written to a terminal takes: what a terminal would act on is escaped,
// everything else stays byte for byte.
#ifndef SCRIVEL_LIB_PRINTABLE_H
#define SCRIVEL_LIB_PRINTABLE_H

#include <cstdarg>
#include <cstddef>
#include <cwchar>
#include <getopt.h>
#include <string>
#include <string_view>

#include "mbchar.h"

// The embedding, override and isolate controls (U+202A to U+202E, U+2066
// to U+2069), which reorder the text around them on a terminal that lays
// out bidirectional text.
bool is_reordering_control(wchar_t wc);

// Whether a terminal would act on the character instead of showing it: a
// C0 control or DEL (tabs and newlines included), a C1 control (U+0080 to
// U+009F, or a byte 0x80 to 0x9F that is no character of the locale), or a
// reordering control.
bool acts_on_terminal(const mbchar_t &c);

// Control bytes become `^X' (DEL `^?'), C1 controls and reordering controls
// `\ooo' per byte; tabs and newlines stay unless one_line asks for their
// caret forms too.  Everything else, also bytes that are no character of
// the locale, is kept as it is.
std::string printable_text(std::string_view text, bool one_line = false);

// The message formatted from format and args, in its printable form; the
// format is a trusted text, the arguments may be anything.
std::string printable_vformat(const char *format, va_list args)
    __attribute__((format(printf, 1, 0)));
std::string printable_format(const char *format, ...) __attribute__((format(printf, 1, 2)));

// getopt_long, with the reports it writes about the options in the
// printable form: they quote the command line.
int printable_getopt_long(int argc, char *const *argv, const char *short_options,
                          const struct option *long_options, int *long_index);

// Writes program_name, ": ", the text and a newline on standard error in
// one write, so that the reports of processes sharing it never mix.
void write_report(std::string_view text);

#endif
