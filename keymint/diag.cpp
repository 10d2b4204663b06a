#include "diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "i18n.h"
#include "xalloc.h"

void
error_message(int error_code, const char *fmt, ...)
{
  fprintf(stderr, "%s: ", program_name);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  if (error_code)
    fprintf(stderr, " - %s", strerror(error_code));
  fputc('\n', stderr);
}

void
syntax_error(const char *filename, unsigned linenum, const char *fmt, ...)
{
  fprintf(stderr, "%s: ", program_name);
  fprintf(stderr, _("\"%s\", line %u: "), filename, linenum);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fputc('\n', stderr);
}

void
suggest_help()
{
  fputs(_("Try --help for more information.\n"), stderr);
}
