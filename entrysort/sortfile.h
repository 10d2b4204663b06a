// Sorting one raw index file into its formatted index.
#ifndef SCRIVEL_ENTRYSORT_SORTFILE_H
#define SCRIVEL_ENTRYSORT_SORTFILE_H

#include "collate.h"

// Reads FILE (TOTAL bytes), checks and sorts its lines and writes them to
// OUTFILE; a text that is no raw index file is reported and skipped.
void sort_in_core(const char *file, int total, const char *outfile);

// Sorts N lines through prepared sort keys, or with full comparisons when
// the memory for the keys cannot be had or PREPARE is false.
void sort_lines(char **lines, long n, bool prepare);

#endif
