// The texts that close the --version and --help output of all four
// programs.
#ifndef SCRIVEL_LIB_VERSION_H
#define SCRIVEL_LIB_VERSION_H

#include <cstdio>

// The year the notice of the suite names; keymint's notice keeps the year
// of its own.
#define VERSION_NOTICE_YEAR "2026"

// Writes the notice for year, translated, on standard output.
void print_version_notice(const char *year);

// Writes an empty line and then the paragraph, translated, that says where
// to report problems, in the one wording all four programs share.
void print_help_closing(FILE *out);

#endif
