// The three sort fields of a raw index line and how they are located.
#ifndef SCRIVEL_ENTRYSORT_FIELDS_H
#define SCRIVEL_ENTRYSORT_FIELDS_H

struct keyfield {
  int startwords;      // brace groups or words skipped before the field
  int startchars;      // further bytes skipped at the field's start
  int endwords;        // below 0: the field runs to its group's or line's end
  int endchars;        // further bytes at the end, when endwords >= 0
  char ignore_blanks;  // skip blanks and TABs after the opening brace
  char fold_case;      // letter case is folded
  char reverse;        // the field's order is reversed
  char numeric;        // the field compares by its number
  char positional;     // lines compare by their position in the file
  char braced;         // the field is located by brace groups
};

// The sort key, the page and the whole line; fixed when the program
// starts and never changed.
extern const keyfield keyfields[3];
extern const int num_keyfields;

// Where KF begins in LINE; *LENGTH receives its length in bytes.
const char *find_field(const keyfield *kf, const char *line, long *length);

// The start of the text of the brace group after WORDS complete groups,
// CHARS bytes further on; at a newline or the text's end when none.
const char *find_braced_pos(const char *p, int words, int chars, int ignore_blanks);

// Like find_braced_pos, and *FOUND tells whether the group's "{" exists.
const char *find_braced_group(const char *p, int words, bool *found);

// The "}" that closes the group whose text begins at P, or the newline
// or end of text that cuts it short.
const char *find_braced_end(const char *p);

// The position after WORDS blank-separated words and CHARS bytes more.
const char *find_pos(const char *p, int words, int chars, int ignore_blanks);

// The number that starts at the field's first digit; 0 without digits.
// One too long for a long gives LONG_MAX.
long find_value(const char *start, long length);

// The digits of that number without its leading zeros; *NDIGITS receives
// their count (0 for the number 0).
const char *find_digits(const char *start, long length, long *ndigits);

#endif
