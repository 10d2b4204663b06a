// The notice that closes the --version text of all four programs.
#ifndef SCRIVEL_LIB_VERSION_H
#define SCRIVEL_LIB_VERSION_H

// The notice, translated, ending in a newline.
const char *version_notice();

#endif
