// The echo-area line reader: the line being edited, the reads that nest
// the command loop, timed notes after the line, the editing commands' kill
// ring and completion over a list of references.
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
// feed; no NUL ends it while a read runs.  Set by the reader and edited by
// the echo-area commands.
extern char input_line[EA_MAX_INPUT + 2];
// The current read's prompt as its caller gave it; borrowed for the read.
extern const char *input_line_prompt;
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

// The window that asked, with what it showed when it was recorded; kept
// by remember_calling_window and echo_area_inform_of_deleted_window.
extern WINDOW *calling_window;
extern NODE *calling_window_node;
extern long calling_window_point;
extern long calling_window_pagetop;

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

// Called after a window was deleted while a read is active, so that the
// read never keeps naming it.
void echo_area_inform_of_deleted_window(WINDOW *window);
// A resize keeps the window the current read answers to, or none outside a
// read; for a loop that had it keep another window while it waited.
void echo_area_keep_calling_window();

// The steps of a read, shared by the plain and the completing reads.
void initialize_input_line(const char *prompt);
void echo_area_initialize_node();
char *echo_area_after_read();
void remember_calling_window(WINDOW *window);
void restore_calling_window();
void push_echo_area();
void pop_echo_area();
int echo_area_stack_contains_completions_p();
// The start of the character that holds byte at of text (len when at is
// past it), so that shortened texts keep whole characters.
size_t echo_area_char_floor(const char *text, size_t len, size_t at);
// Writes the note of inform_in_echo_area after the line, without showing it.
void echo_area_write_note(const char *message);
// Non-zero when a key arrived within two seconds; the key stays unread.
int pause_or_input();

// The kill ring, shared by all reads of the session; kept by session/edit.cpp.
extern char **kill_ring;
extern int kill_ring_index;
extern int kill_ring_slots;
extern int kill_ring_loc;
extern int max_retained_kills;

// Counts consecutive kills, so that they append to one kill; the loop
// resets it after a command that did not kill.
extern int echo_area_last_command_was_kill;

// The command last run in the echo area; set by the dispatcher.
extern COMMAND_FUNCTION *ea_last_executed_command;

// Removes the answer's bytes between from and to into the kill ring.
void ea_kill_text(int from, int to);

// A typed byte that starts a character of several bytes in the locale,
// whose other bytes were typed with it, inserts that character whole;
// false leaves the byte to its key binding.
bool ea_insert_typed_character(unsigned char first);

// Completion state of the current read; kept by completion.cpp.
extern REFERENCE **echo_area_completion_items;
extern int echo_area_must_complete_p;
// The candidates for the answer, NULL-terminated, pointing at the items.
extern REFERENCE **completions_found;
extern int completions_found_index;
extern int completions_found_slots;
// After a computation with candidates: the sole candidate, or a record
// whose label is the candidates' common prefix.
extern REFERENCE *LCD_completion;
// The listing node last made, and the listing window this read created.
extern NODE *possible_completions_output_node;
extern WINDOW *echo_area_completions_window;
extern const char *compwin_name;

// The window shows the "*Completions*" listing.
int completions_window_p(WINDOW *window);
// Forgets the candidates, so that the next request computes them afresh.
void completions_must_be_rebuilt();
void build_completions();
void remove_completion_duplicates();

#endif
