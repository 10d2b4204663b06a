// The command table, expanded from the one list of commands so that its
// rows always stand at the action numbers key files use.  The rows hold
// the commands' handlers: this is how the key maps below the commands reach
// them, by table and never by name.
#include "keys/command-table.h"

#include <cstring>

#include "i18n.h"
#include "keys/keyname.h"

InfoCommand function_doc_array[] = {
#define INFO_COMMAND_ROW(n, name, func, doc) {func, name, nullptr, doc},
    INFO_COMMAND_LIST(INFO_COMMAND_ROW)
#undef INFO_COMMAND_ROW
        {nullptr, nullptr, nullptr, nullptr},
};

static_assert(sizeof function_doc_array / sizeof function_doc_array[0] == A_NCOMMANDS + 1,
              "one row per command and the end row");

InfoCommand *
named_function(const char *name)
{
  for (InfoCommand *cmd = function_doc_array; cmd->func_name; cmd++)
    if (strcmp(cmd->func_name, name) == 0)
      return cmd;
  return nullptr;
}

const char *
function_name(InfoCommand *cmd)
{
  return cmd->func_name;
}

const char *
function_documentation(InfoCommand *cmd)
{
  // An empty text must not reach gettext, which would answer with the
  // catalog's header.
  const char *doc = *cmd->doc ? _(cmd->doc) : cmd->doc;
  return replace_in_documentation(doc, 0);
}
