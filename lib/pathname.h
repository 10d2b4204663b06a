// Parts of a file name.
#ifndef SCRIVEL_PATHNAME_H
#define SCRIVEL_PATHNAME_H

#include <string>

// The directory that holds the file NAME: "." for a bare name, "/" for a
// name at the root.
std::string directory_of(const std::string &name);

// A mkstemp template for a hidden temporary file beside NAME, in the same
// directory so that it can be renamed over NAME: "DIR/.BASE.XXXXXX".
std::string hidden_temp_template(const std::string &name);

#endif
