// The reader's only contact with the terminal: termcap capabilities, the
// screen size, the reader's tty mode and the output primitives that
// redisplay uses.  Only this module writes escape sequences.
#ifndef SCRIVEL_INFO_SCREEN_TERMINAL_H
#define SCRIVEL_INFO_SCREEN_TERMINAL_H

#include <termios.h>

// Strings the special keys send, read by the key maps when they bind the
// terminal's arrow, paging, home, end, insert and delete keys.
extern char *term_ku, *term_kd, *term_kr, *term_kl;
extern char *term_kP, *term_kN, *term_kh, *term_ke, *term_ki, *term_kx;

// The screen size, set by terminal_get_screen_size (the session also sets
// the height for its set-screen-height command).
extern int screenwidth, screenheight;
// The rows the terminal itself has, whatever height the reader was told to
// use; set by terminal_get_screen_size, 0 before it ran.
extern int terminal_lines;

// Set by terminal_initialize_terminal: no description or no cursor motion.
extern int terminal_is_dumb_p;
// Set by terminal_initialize_terminal: insert and delete line both exist.
extern int terminal_can_scroll;
// Set by terminal_initialize_terminal: the terminal has "vb".
extern int terminal_has_visible_bell_p;
// The user variable "visible-bell".
extern int terminal_use_visible_bell_p;

// The terminal type in use, set by terminal_initialize_terminal.
extern char *term_name;

// Standard input's modes as found by the last preparation.
extern struct termios original_termios;

// Non-zero between terminal_prep_terminal and terminal_unprep_terminal;
// the signal handler touches the terminal only while it is set.
extern volatile int terminal_prepared_p;

void terminal_initialize_terminal(const char *terminal_name);
void terminal_get_screen_size();
// Sets the reader's modes; a reader in the background stops here, before
// anything is written, until it is brought to the foreground.
void terminal_prep_terminal();
void terminal_unprep_terminal();
void terminal_goto_xy(int x, int y);
void terminal_put_text(const char *string);
void terminal_clear_to_eol();
void terminal_clear_screen();
void terminal_begin_inverse();
void terminal_end_inverse();
void terminal_ring_bell();
void terminal_delete_lines(int start, int count);
void terminal_insert_lines(int start, int count);
void terminal_scroll_terminal(int start, int end, int amount);

// Async-signal-safe halves of unprep and prep for the signal handler:
// they write sequences prepared in advance and touch only the modes.
// The leaving form first clears the last screen row; the resizing form
// first homes the cursor. A process not in the terminal's foreground group
// leaves the terminal as it is.
void terminal_unprep_from_signal(int leaving);
void terminal_prep_from_signal();

#endif
