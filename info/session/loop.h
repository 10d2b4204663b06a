// The one command loop, and the dispatch of keys through the key maps
// with numeric arguments.
#ifndef SCRIVEL_INFO_SESSION_LOOP_H
#define SCRIVEL_INFO_SESSION_LOOP_H

#include "keys/command-table.h"

typedef struct keymap_entry *Keymap;

// The command last run in a text window; set by the dispatcher, cleared at
// the start of a session and by abort-key.
extern COMMAND_FUNCTION *info_last_executed_command;

// The command that execute-command ran; the dispatcher records it as the
// last command in place of execute-command and clears it.
extern COMMAND_FUNCTION *info_command_run_by_name;

// Set by the loop when quit runs during an echo-area read; ends every level
// of the loop.
extern int quit_info_immediately;

// Whether a digit was typed for the numeric argument of the current
// command.  Reset by the loop before every key.
extern int info_explicit_arg;

// The keys of the current key sequence, NUL-terminated, and whether they
// are being shown in the echo area.
extern char *info_keyseq;
extern int info_keyseq_displayed_p;

// The command loop; nested by every echo-area read.
void info_read_and_dispatch();
void info_dispatch_on_key(unsigned char key, Keymap map);
unsigned char info_get_another_input_char();

void initialize_keyseq();
void add_char_to_keyseq(char key);
void info_initialize_numeric_arg();

#endif
