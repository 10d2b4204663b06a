#include "diag.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "i18n.h"
#include "printable.h"
#include "xalloc.h"

const char *progname = "dirkeeper";

void
vdiag(const char *fmt, const char *diagtype, va_list ap)
{
  // One write in the printable form: names from the command line and text
  // from the files must not act on the terminal.
  std::string text = printable_vformat(fmt, ap);
  fflush(stdout);
  write_report(diagtype ? std::string(diagtype) + ": " + text : text);
}

void
error(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vdiag(fmt, nullptr, ap);
  va_end(ap);
}

void
warning(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vdiag(fmt, "warning", ap);
  va_end(ap);
}

void
fatal(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vdiag(fmt, nullptr, ap);
  va_end(ap);
  exit(EXIT_FAILURE);
}

void
note(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  std::string line = printable_vformat(fmt, ap);
  va_end(ap);
  line += '\n';
  fwrite(line.data(), 1, line.size(), stdout);
}

void
pfatal_with_name(const char *name)
{
  // The system's text must be taken before any output can change errno.
  const char *text = strerror(errno);
  fatal(_("%s for %s"), text, name);
}

char *
concat(const char *a, const char *b, const char *c)
{
  size_t la = strlen(a), lb = strlen(b), lc = strlen(c);
  char *result = static_cast<char *>(xmalloc(la + lb + lc + 1));
  memcpy(result, a, la);
  memcpy(result + la, b, lb);
  memcpy(result + la + lb, c, lc);
  result[la + lb + lc] = '\0';
  return result;
}

char *
copy_string(const char *text, size_t length)
{
  char *result = static_cast<char *>(xmalloc(length + 1));
  memcpy(result, text, length);
  result[length] = '\0';
  return result;
}
