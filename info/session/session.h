// The interactive session: its start and its end.
#ifndef SCRIVEL_INFO_SESSION_SESSION_H
#define SCRIVEL_INFO_SESSION_SESSION_H

#include <string>

struct NODE;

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

#endif
