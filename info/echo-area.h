// The echo-area line reader.
#ifndef SCRIVEL_ECHO_AREA_H
#define SCRIVEL_ECHO_AREA_H

#include "doc.h"
#include "window.h"

// Depth of nested echo-area reads; 0 when none is active.
extern int echo_area_is_active;

// Called after a window was deleted while a read is active, so that the
// read never keeps naming it.
void echo_area_inform_of_deleted_window(WINDOW *window);

// Shows a note after the line being edited, until the next key or for two
// seconds.
void inform_in_echo_area(const char *message);

// Prepares the line being edited before the command loop reads a key.
void echo_area_prep_read();

// Counts consecutive kills, so that they append to one kill; the loop
// resets it after a command that did not kill.
extern int echo_area_last_command_was_kill;

// Set when the current read was aborted; ends that level of the loop.
extern int info_aborted_echo_area;

// The command last run in the echo area; set by the dispatcher.
extern COMMAND_FUNCTION *ea_last_executed_command;

#endif
