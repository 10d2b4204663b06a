#include "diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "i18n.h"
#include "printable.h"
#include "xalloc.h"

namespace {

// One write per message, in the printable form: names and text quoted from
// a key source must not act on the terminal.
void
write_message(const std::string &text)
{
  std::string line = program_name;
  line += ": ";
  line += text;
  line += '\n';
  fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void
error_message(int error_code, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  std::string text = printable_vformat(fmt, ap);
  va_end(ap);
  if (error_code)
    text += printable_format(" - %s", strerror(error_code));
  write_message(text);
}

void
syntax_error(const char *filename, unsigned linenum, const char *fmt, ...)
{
  std::string text = printable_format(_("\"%s\", line %u: "), filename, linenum);
  va_list ap;
  va_start(ap, fmt);
  text += printable_vformat(fmt, ap);
  va_end(ap);
  write_message(text);
}

void
suggest_help()
{
  fputs(_("Try --help for more information.\n"), stderr);
}
