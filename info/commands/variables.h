// Reading the name of a user variable, for the commands that describe and
// set one.
#ifndef SCRIVEL_INFO_COMMANDS_VARIABLES_H
#define SCRIVEL_INFO_COMMANDS_VARIABLES_H

#include "keys/variables.h"

struct REFERENCE;
typedef struct window_struct WINDOW;

// Asks for a variable name with completion; null when the user aborted
// (abort-key has then run), answered nothing, or named no variable.
VARIABLE_ALIST *read_variable_name(const char *prompt, WINDOW *window);
// One record per variable, in table order; freed with info_free_references.
REFERENCE **make_variable_completions_array();

#endif
