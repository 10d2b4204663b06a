// Writing sorted raw index lines as a formatted index.
#ifndef SCRIVEL_ENTRYSORT_INDEXIFY_H
#define SCRIVEL_ENTRYSORT_INDEXIFY_H

#include <cstdio>

// Writes the formatted index of the NLINES sorted LINES; each line is cut
// at its newline on the way.
void writelines(char **lines, long nlines, FILE *out);

// Forgets the entries and initial written for the previous file.
void init_index();

// Writes what one raw index LINE, cut at its newline, adds to the index.
void indexify(char *line, FILE *out);

// Closes the entry still open.
void finish_index(FILE *out);

#endif
