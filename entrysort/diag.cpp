/*
 * Builds each message as printable text and passes it to write_report; the fatal variants then end
 * the run with status 1.
 */
#include "diag.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "printable.h"
#include "xalloc.h"

void
vdiag(const char *fmt, const char *prefix, va_list args)
{
  // Lines and names quoted from raw index files must not act on the terminal.
  std::string text = printable_vformat(fmt, args);
  write_report(prefix ? printable_text(prefix) + ": " + text : text);
}

void
error(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vdiag(fmt, nullptr, args);
  va_end(args);
}

void
fatal(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vdiag(fmt, nullptr, args);
  va_end(args);
  // exit runs the atexit handler that removes an unfinished output's temporary file.
  exit(1);
}

void
perror_with_name(const char *name)
{
  // Reporting may change errno, so it is saved first and put back for the caller.
  int saved = errno;
  write_report(printable_format("%s: %s", name, strerror(saved)));
  errno = saved;
}

void
pfatal_with_name(const char *name)
{
  perror_with_name(name);
  exit(1);
}

char *
concat3(const char *a, const char *b, const char *c)
{
  size_t la = strlen(a), lb = strlen(b), lc = strlen(c);
  char *r = static_cast<char *>(xmalloc(la + lb + lc + 1));
  memcpy(r, a, la);
  memcpy(r + la, b, lb);
  // The extra byte is C's terminating NUL.
  memcpy(r + la + lb, c, lc + 1);
  return r;
}
