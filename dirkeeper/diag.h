// Diagnostics and small string helpers of the directory maintainer.
#ifndef SCRIVEL_DIRKEEPER_DIAG_H
#define SCRIVEL_DIRKEEPER_DIAG_H

#include <cstdarg>
#include <cstddef>

// The prefix of every diagnostic; fixed, never changed.
extern const char *progname;

// Writes progname, ": ", DIAGTYPE and ": " when given, the message and a
// newline on standard error.
void vdiag(const char *fmt, const char *diagtype, va_list ap);
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes the message and a newline on standard output, in the printable
// form like every diagnostic.
void note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// fatal("%s for %s") with the system's text for errno and NAME.
[[noreturn]] void pfatal_with_name(const char *name);

// New texts allocated with the checked allocators.
char *concat(const char *a, const char *b, const char *c);
char *copy_string(const char *text, size_t length);

#endif
