// Writing the compiled key file without ever damaging the one it replaces.
#ifndef SCRIVEL_KEYMINT_OUTPUT_H
#define SCRIVEL_KEYMINT_OUTPUT_H

#include "sect.h"

// Writes the key file named filename; 1 on success, 0 after reporting why
// not, in which case an existing file of that name is left as it was.
int save_keymint_file(const char *filename, struct sect *sections);

#endif
