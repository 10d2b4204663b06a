// The key source compiler: reads the text form of a user's bindings and
// settings into the section buffers.
#ifndef SCRIVEL_KEYMINT_COMPILE_H
#define SCRIVEL_KEYMINT_COMPILE_H

#include <cstdio>

#include "sect.h"

// Compiles the whole source; 1 on success, 0 after reporting the first
// syntax error (the sections then hold a partial compile and must be dropped).
int compile(FILE *fp, const char *filename, struct sect *sections);

#endif
