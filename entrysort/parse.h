// Reading a raw index text into its lines.
#ifndef SCRIVEL_ENTRYSORT_PARSE_H
#define SCRIVEL_ENTRYSORT_PARSE_H

// The current file's line starts and the array's capacity in lines;
// parsefile grows the array as it fills it.
extern char **linearray;
extern long nlines;

// The current file's text, NUL-terminated; set by sort_in_core.
extern char *text_base;

// Whether the lines begin with more than one initial, and the first
// line's initial; cleared for each file by main, set by parsefile and
// read when the index is written.
extern int need_initials;
extern int first_initial;

// Fills linearray from NEXTLINE on with the starts of the lines of DATA
// (SIZE bytes followed by a NUL).  Returns the end of the filled part,
// or nullptr when DATA is not a raw index file.
char **parsefile(const char *filename, char **nextline, char *data, long size);

#endif
