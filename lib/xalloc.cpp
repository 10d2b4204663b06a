#include "xalloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "i18n.h"

int exit_failure = 1;
const char *program_name = "scrivel";
void (*xalloc_die_notifier)();

void
xalloc_die()
{
  // Pending output goes out before the report, but only if stdout is open.
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1)
    fflush(stdout);
  // A notifier that runs out of memory itself comes back here only once.
  if (void (*notify)() = xalloc_die_notifier) {
    xalloc_die_notifier = nullptr;
    notify();
  }
  fprintf(stderr, "%s: %s\n", program_name, _("memory exhausted"));
  fflush(stderr);
  exit(exit_failure);
}

void *
xmalloc(size_t n)
{
  void *p = malloc(n);
  if (!p && n != 0)
    xalloc_die();
  return p;
}

void *
xzalloc(size_t n)
{
  void *p = xmalloc(n);
  if (p)
    memset(p, 0, n);
  return p;
}

void *
xrealloc(void *p, size_t n)
{
  if (n == 0 && p) {
    free(p);
    return nullptr;
  }
  p = realloc(p, n);
  if (!p && n != 0)
    xalloc_die();
  return p;
}

void *
x2nrealloc(void *p, size_t *pn, size_t s)
{
  size_t n = *pn;

  if (!p) {
    if (n == 0) {
      n = 128 / s;
      if (n == 0)
        n = 1;
    }
    // A caller-supplied count can overflow just as a grown one can.
    if (n > SIZE_MAX / s)
      xalloc_die();
  } else {
    // Past two thirds of the largest size, growing by half would overflow.
    if (n >= SIZE_MAX / 3 * 2 / s)
      xalloc_die();
    n += (n + 1) / 2;
  }
  *pn = n;
  return xrealloc(p, n * s);
}

void *
x2realloc(void *p, size_t *pn)
{
  return x2nrealloc(p, pn, 1);
}

void *
xmemdup(const void *p, size_t n)
{
  void *q = xmalloc(n);
  if (n)
    memcpy(q, p, n);
  return q;
}

char *
xstrdup(const char *s)
{
  return static_cast<char *>(xmemdup(s, strlen(s) + 1));
}
