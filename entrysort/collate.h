// The collation of sort fields and the comparison of raw index lines.
#ifndef SCRIVEL_ENTRYSORT_COLLATE_H
#define SCRIVEL_ENTRYSORT_COLLATE_H

#include "fields.h"

// The weight of each byte in a sort field; filled by init_char_order.
extern int char_order[256];

// One line prepared for sorting, with its sort key located once.
struct lineinfo {
  char *text;  // the line's start
  union {
    const char *text;  // the sort key's start
    long number;       // or its number, for a numeric sort key
  } key;
  int keylen;  // the length of the sort key
  // Which of the key's first eight bytes are upper-case letters, the first
  // byte's bit highest: it orders keys of equal weights without the text.
  unsigned char keycase;
  // The collation ranks of the key's first eight bytes, the first one
  // highest, so that most keys compare without touching the text.
  unsigned long long prefix;
  // The number of the second field, which ties on the key compare first.
  long value1;
};

// Punctuation weighs least, then digits, then letters without case.
void init_char_order();

// Negative when the first field sorts first; POS1 and POS2 are the
// lines' positions in the file.
int compare_field(const keyfield *kf, const char *start1, long length1, long pos1,
                  const char *start2, long length2, long pos2);

// Compares two lines on their first NFIELDS sort fields.
int compare_general(const char *line1, const char *line2, long pos1, long pos2, int nfields);

// Compares two lines of the current text, locating every field.
int compare_full(const char *line1, const char *line2);

// Compares two prepared lines, locating fields past the key on ties.
int compare_prepared(const lineinfo *li1, const lineinfo *li2);

// Locates the sort key of LINE into LI.
void prepare_line(lineinfo *li, char *line);

#endif
