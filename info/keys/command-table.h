// The command table: one row per command in action-number order, joining
// its name, its handler, the keys bound to it and its documentation.
#ifndef SCRIVEL_INFO_KEYS_COMMAND_TABLE_H
#define SCRIVEL_INFO_KEYS_COMMAND_TABLE_H

#include "keys/command-list.h"

typedef struct window_struct WINDOW;
struct function_keyseq;
struct keymap_entry;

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

typedef struct keymap_entry *Keymap;

// Key texts; each result lives in storage of its own routine and is
// overwritten by that routine's next call.
const char *pretty_keyname(unsigned char key);
const char *pretty_keyseq(const char *keyseq);
const char *where_is_internal(Keymap map, InfoCommand *cmd);
const char *where_is(Keymap map, InfoCommand *cmd);
const char *strrpbrk(const char *s, const char *set);

// Replaces every \[command] reference by the keys that run it.  With
// for_format set, the "%" of each inserted key text is doubled, for texts
// that are then used as a printf format (the welcome line, the index-search
// message).  The result is valid until the next call.
const char *replace_in_documentation(const char *string, int help_is_only_window_p,
                                     int for_format = 0);

#endif
