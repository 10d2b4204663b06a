#include "fatal_guard.h"

#include <cstdarg>

// The linker sends every call of fatal(const char *, ...) here.
extern "C" [[noreturn]] void
__wrap__Z5fatalPKcz(const char *, ...)
{
  throw fatal_error();
}
