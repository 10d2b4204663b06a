// Keyboard input, typeahead, and the dribble and restore files.
#ifndef SCRIVEL_INFO_SESSION_INPUT_H
#define SCRIVEL_INFO_SESSION_INPUT_H

#include <cstdio>
#include <string>

// Where keys come from: a --restore file until it ends, then standard input.
// Set by info_set_input_from_file and by the session's start.
extern FILE *info_input_stream;

// The open --dribble file, or null; set by open_dribble_file.
extern FILE *info_dribble_file;

// The next key: a pushed-back key, else the oldest typed-ahead byte, else
// one blocking read.  Ends the program with status 0 at end of input.
unsigned char info_get_input_char();

// Gathers waiting input without blocking; non-zero when typed-ahead keys
// wait.  Redisplay stops drawing as soon as it says so.
int info_any_buffered_input_p();
void info_gather_typeahead();

// One pushed-back key, handed out before anything typed ahead; 0 is none.
void info_set_pending_input(unsigned char key);
unsigned char info_input_pending_p();
void info_clear_pending_input();

// The typeahead ring: 512 slots of which at most 511 are used.  A C-g
// pushed empties the ring and becomes the pushed-back key.
void info_push_typeahead(unsigned char key);
int info_get_key_from_typeahead(unsigned char *key);
// The typed-ahead byte N places after the next one, left in the ring; 0
// when fewer wait.
int info_peek_typeahead(int n, unsigned char *key);
int info_input_buffer_space_available();

// A typed byte that starts a character of several bytes in the locale,
// whose other bytes were typed with it: reads those and gives the whole
// character in bytes.  False reads nothing more and leaves the byte to its
// key binding.
bool info_read_typed_character(unsigned char first, std::string &bytes);

// --restore: keys come from filename until it ends.
void info_set_input_from_file(char *filename);

// --dribble: every key handed out is also written to filename.
void open_dribble_file(char *filename);
void close_dribble_file();
void dribble(unsigned char key);

#endif
