// The command table: one row per command in action-number order, joining
// its name, its handler, the keys bound to it and its documentation.
#ifndef SCRIVEL_INFO_KEYS_COMMAND_TABLE_H
#define SCRIVEL_INFO_KEYS_COMMAND_TABLE_H

#include "keys/command-list.h"

typedef struct window_struct WINDOW;
struct function_keyseq;

// Every command is called with the window the key was typed in, the signed
// repeat count and the last key byte of its sequence (0 from execute-command).
typedef void COMMAND_FUNCTION(WINDOW *window, int count, unsigned char key);

typedef struct InfoCommand {
  COMMAND_FUNCTION *func;
  const char *func_name;
  // Bound key sequences, newest first; filled while the key maps are built.
  struct function_keyseq *keys;
  const char *doc;
} InfoCommand;

typedef InfoCommand FUNCTION_DOC;

#define INFO_COMMAND_DECLARE(n, name, func, doc) COMMAND_FUNCTION func;
INFO_COMMAND_LIST(INFO_COMMAND_DECLARE)
#undef INFO_COMMAND_DECLARE

// The 113 rows, then a row of nulls that ends every scan; only the keys
// lists change at run time.
extern InfoCommand function_doc_array[];

// The row of a command named by its handler, for the rows other code uses
// by identity.
#define InfoCmd(func) (&function_doc_array[A_##func])

InfoCommand *named_function(const char *name);
const char *function_name(InfoCommand *cmd);
// The translated documentation with its key references expanded; valid
// until the next expansion.
const char *function_documentation(InfoCommand *cmd);

#endif
