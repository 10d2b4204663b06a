// String functions that count and compare multibyte characters; bytes that
// do not decode are characters of their own, so no text is rejected.
#ifndef SCRIVEL_LIB_MBSTRING_H
#define SCRIVEL_LIB_MBSTRING_H

#include <cstddef>

int mbscasecmp(const char *s1, const char *s2);
// Compares at most the first n characters (not bytes).
int mbsncasecmp(const char *s1, const char *s2, size_t n);
// The first character of s that is the single byte c, or null.
char *mbschr(const char *s, int c);
size_t mbslen(const char *s);
// strlen(s) + 1 when a NUL lies within the first max bytes, else max.
size_t strnlen1(const char *s, size_t max);

#endif
