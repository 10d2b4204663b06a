// What every program's main does first, before it reads its options.
#ifndef SCRIVEL_LIB_STARTUP_H
#define SCRIVEL_LIB_STARTUP_H

// Opens /dev/null on each of the standard descriptors that is closed, sets
// the program's fixed name for reports, the locale and the message catalog,
// and makes an allocation that fails anywhere, in the standard containers
// too, end the run with the same report and status as the allocators'.
void startup_program(const char *name);

#endif
