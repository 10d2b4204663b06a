// Diagnostics of entrysort on standard error, each line prefixed with
// the program's name.
#ifndef SCRIVEL_ENTRYSORT_DIAG_H
#define SCRIVEL_ENTRYSORT_DIAG_H

#include <cstdarg>

// Writes program_name, ": ", PREFIX and ": " when PREFIX is given, the
// formatted message and a newline.
void vdiag(const char *fmt, const char *prefix, va_list args);

// Reports a message and returns.
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Reports a message and ends the run with status 1.
[[noreturn]] void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Reports NAME with the system's text for the current errno.
void perror_with_name(const char *name);
[[noreturn]] void pfatal_with_name(const char *name);

// A new text A+B+C, to be released with free.
char *concat3(const char *a, const char *b, const char *c);

#endif
