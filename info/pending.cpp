// Temporary definitions of routines whose owners have not landed them yet;
// each owner deletes its entry when the real one arrives.
// Replaced by the files of each command group as they land: until then a
// command says plainly that it is not there, instead of doing nothing.
#include "doc.h"
#include "error.h"
#include "i18n.h"
#define PENDING_COMMAND(func, name)                                        \
  void func(WINDOW *, int, unsigned char)                                  \
  {                                                                        \
    info_error(_("The command `%s' is not available yet."), name);         \
  }
