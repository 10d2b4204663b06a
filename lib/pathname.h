// Parts of a file name.
#ifndef SCRIVEL_LIB_PATHNAME_H
#define SCRIVEL_LIB_PATHNAME_H

#include <string>

// The directory that holds the file NAME: "." for a bare name, "/" for a
// name at the root.
std::string directory_of(const std::string &name);

// A mkstemp template for a hidden temporary file beside NAME, in the same
// directory so that it can be renamed over NAME: "DIR/.BASE.XXXXXX".
std::string hidden_temp_template(const std::string &name);

// The part of NAME after its last slash: NAME itself when it has none.
char *filename_non_directory(char *name);
const char *filename_non_directory(const char *name);

#endif
