// The echo area's editing commands and the kill ring they share.
#ifndef SCRIVEL_INFO_SESSION_EDIT_H
#define SCRIVEL_INFO_SESSION_EDIT_H

#include "keys/command-table.h"

// The kill ring, shared by all reads of the session; changed only by the
// kill and yank commands.
extern char **kill_ring;
extern int kill_ring_index;
extern int kill_ring_loc;

// Counts consecutive kills, so that they append to one kill; the loop
// resets it after a command that did not kill.
extern int echo_area_last_command_was_kill;

// The command last run in the echo area; set by the dispatcher.
extern COMMAND_FUNCTION *ea_last_executed_command;

// A typed byte that starts a character of several bytes in the locale,
// whose other bytes were typed with it, inserts that character whole;
// false leaves the byte to its key binding.
bool ea_insert_typed_character(unsigned char first);

#endif
