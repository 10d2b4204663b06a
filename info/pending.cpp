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
PENDING_COMMAND(info_get_help_window, "get-help-window")
PENDING_COMMAND(info_get_info_help_node, "get-info-help-node")
PENDING_COMMAND(describe_key, "describe-key")
PENDING_COMMAND(info_where_is, "where-is")
PENDING_COMMAND(describe_command, "describe-command")
PENDING_COMMAND(info_execute_command, "execute-command")
PENDING_COMMAND(set_screen_height, "set-screen-height")
PENDING_COMMAND(describe_variable, "describe-variable")
PENDING_COMMAND(set_variable, "set-variable")
