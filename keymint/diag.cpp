#include "diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "i18n.h"
#include "printable.h"

// Every report is formatted in the printable form: names and text quoted
// from a key source must not act on the terminal.
void
error_message(int error_code, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  std::string text = printable_vformat(fmt, ap);
  va_end(ap);
  if (error_code)
    text += printable_format(" - %s", strerror(error_code));
  write_report(text);
}

void
syntax_error(const char *filename, unsigned linenum, const char *fmt, ...)
{
  std::string text = printable_format(_("\"%s\", line %u: "), filename, linenum);
  va_list ap;
  va_start(ap, fmt);
  text += printable_vformat(fmt, ap);
  va_end(ap);
  write_report(text);
}

void
suggest_help()
{
  fputs(_("Try --help for more information.\n"), stderr);
}
