// Running and describing commands by name, and the screen height command;
// the reading of a command name, shared with the help commands.
#ifndef SCRIVEL_INFO_COMMANDS_EXTENDED_H
#define SCRIVEL_INFO_COMMANDS_EXTENDED_H

#include <vector>

struct REFERENCE;
typedef struct window_struct WINDOW;

// Reads a command name with completion over every command: a new string,
// "" for an empty answer, null when the user aborted.
char *read_function_name(const char *prompt, WINDOW *window);

// A completion list, one record per label (a copy) in order, the slots
// grown by grow at a time; freed with info_free_references.
REFERENCE **make_label_references(const std::vector<const char *> &labels, int grow);

#endif
