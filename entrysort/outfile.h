// Output files that replace their name only once they are complete.
#ifndef SCRIVEL_ENTRYSORT_OUTFILE_H
#define SCRIVEL_ENTRYSORT_OUTFILE_H

#include <cstddef>
#include <cstdio>

// The name of the output being written, for diagnostics; set by
// output_open, cleared by output_close.
extern const char *output_name;

// Opens a stream whose text becomes NAME on output_close.  A regular file
// or a new name is written through a temporary file in the same directory;
// a device or other special file is written directly.  Failure is fatal.
FILE *output_open(const char *name);

// Writes N bytes of S; a failure is fatal.
void output_write(FILE *out, const char *s, size_t n);
void output_puts(FILE *out, const char *s);

// Flushes and closes OUT and puts it in place of its name; failure is
// fatal and leaves the earlier file as it was.
void output_close(FILE *out);

#endif
