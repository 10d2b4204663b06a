// The interactive session: its start, the one command loop, and the
// dispatch of keys through the key maps with numeric arguments.
#ifndef SCRIVEL_INFO_SESSION_SESSION_H
#define SCRIVEL_INFO_SESSION_SESSION_H

#include <string>

#include "keys/command-table.h"

struct NODE;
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

// The numeric argument of the current command: its magnitude, its sign and
// whether a digit was typed.  Reset by the loop before every key.
extern int info_numeric_arg;
extern int info_numeric_arg_sign;
extern int info_explicit_arg;

// The keys of the current key sequence, NUL-terminated, and whether they
// are being shown in the echo area.
extern char *info_keyseq;
extern int info_keyseq_index;
extern int info_keyseq_size;
extern int info_keyseq_displayed_p;

// Session start; each ends the program when the terminal cannot run it.
void initialize_info_session(NODE *node, int clear_screen);
void begin_info_session(NODE *node);
void begin_multiple_window_info_session(char *filename, char **nodenames);
void display_startup_message_and_start();
// The welcome line with its key texts and the version filled in.
std::string startup_message_text();
// Runs the loop until quit, then leaves the terminal as it was found.
void info_session();
// Leaves the terminal as it was found, the cursor on the last line, and
// closes the dribble file.
void info_end_session();

// The command loop; nested by every echo-area read.
void info_read_and_dispatch();
void info_dispatch_on_key(unsigned char key, Keymap map);
unsigned char info_get_another_input_char();

void initialize_keyseq();
void add_char_to_keyseq(char key);
void display_info_keyseq(int expecting_more);
void dispatch_error(char *keyseq);
void info_initialize_numeric_arg();

#endif
