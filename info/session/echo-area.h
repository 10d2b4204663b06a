// The echo-area line reader: the line being edited, the reads that nest
// the command loop and timed notes after the line.
#ifndef SCRIVEL_INFO_SESSION_ECHO_AREA_H
#define SCRIVEL_INFO_SESSION_ECHO_AREA_H

#include <cstddef>

#include "keys/command-table.h"
#include "screen/window.h"

struct REFERENCE;

// The line holds at most this many bytes of prompt and answer; a line feed
// after them and one at index EA_MAX_INPUT close it.
#define EA_MAX_INPUT 255

// Prompt then answer, then a line feed and blanks up to the closing line
// feed at index EA_MAX_INPUT + 1; the NUL after it is never written, so
// that a search a key file binds in the echo area ends within the line.
// Set by the reader and edited by the echo-area commands.
extern char input_line[EA_MAX_INPUT + 3];
// Offsets in input_line: start of the answer, cursor, end of the answer.
extern int input_line_beg;
extern int input_line_point;
extern int input_line_end;
// The node over input_line that the echo area shows during a read.
extern NODE input_line_node;

// Depth of nested echo-area reads; 0 when none is active.
extern int echo_area_is_active;

// Set by echo-area-abort on an empty answer; ends that level of the loop
// and is cleared when the read takes its result.
extern int info_aborted_echo_area;

// The window that asked, and the node it showed when it was recorded;
// kept by remember_calling_window and echo_area_inform_of_deleted_window.
extern WINDOW *calling_window;
extern NODE *calling_window_node;

// Reads one line in the echo area on behalf of window.  The answer is a new
// string the caller frees: "" for an empty answer (the caller's default),
// NULL when the user aborted (the caller runs info_abort_key).
char *info_read_in_echo_area(WINDOW *&window, const char *prompt);
// The same with completion over the labels of items (NULL-terminated, owned
// by the caller): the first insists on one of the labels, the second
// accepts any answer.
char *info_read_completing_in_echo_area(WINDOW *&window, const char *prompt, REFERENCE **items);
char *info_read_maybe_completing(WINDOW *&window, const char *prompt, REFERENCE **items);
char *info_read_completing_internal(WINDOW *&window, const char *prompt, REFERENCE **items,
                                    int must_complete);

// Prepares the line being edited before the command loop reads a key.
void echo_area_prep_read();

// Shows the first line of message in square brackets after the line being
// edited, until a key is typed or for two seconds; the line is unchanged.
void inform_in_echo_area(const char *message);

// Called after a window was deleted, so that the calling-window record,
// which outlives reads, never names it.
void echo_area_inform_of_deleted_window(WINDOW *window);
// A resize keeps the window the current read answers to, or none outside a
// read; for a loop that had it keep another window while it waited.
void echo_area_keep_calling_window();

// The steps of a read, shared by the plain and the completing reads.
void initialize_input_line(const char *prompt);
void echo_area_initialize_node();
void remember_calling_window(WINDOW *window);
void restore_calling_window();
// The start of the character that holds byte at of text (len when at is
// past it), so that shortened texts keep whole characters.
size_t echo_area_char_floor(const char *text, size_t len, size_t at);
// Writes the note of inform_in_echo_area after the line, without showing it.
void echo_area_write_note(const char *message);

#endif
