#include "diag.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xalloc.h"

void
vdiag(const char *fmt, const char *prefix, va_list args)
{
  fprintf(stderr, "%s: ", program_name);
  if (prefix)
    fprintf(stderr, "%s: ", prefix);
  vfprintf(stderr, fmt, args);
  fputc('\n', stderr);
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
  exit(1);
}

void
perror_with_name(const char *name)
{
  int saved = errno;
  fprintf(stderr, "%s: %s: %s\n", program_name, name, strerror(saved));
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
  memcpy(r + la + lb, c, lc + 1);
  return r;
}
