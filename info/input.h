// Keyboard input, typeahead, and the dribble and restore files.
#ifndef INFO_INPUT_H
#define INFO_INPUT_H

// --restore: keys come from filename until it ends.
void info_set_input_from_file(char *filename);

// --dribble: every key read is also written to filename.
void open_dribble_file(char *filename);
void close_dribble_file();

// Gathers waiting input without blocking; non-zero when typed-ahead keys
// wait.  Redisplay stops drawing as soon as it says so.
int info_any_buffered_input_p();

#endif
