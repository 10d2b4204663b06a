#include "fields.h"

#include <climits>
#include <cstring>

const keyfield keyfields[3] = {
    // The sort key: the text of the line's first brace group.
    {0, 0, -1, -1, 0, 1, 0, 0, 0, 1},
    // The page: the text of the second group, compared as a number.
    {1, 0, -1, -1, 0, 0, 0, 1, 0, 1},
    // The whole line, from its first byte that is not a blank.
    {0, 0, -1, -1, 0, 0, 0, 0, 0, 0},
};
const int num_keyfields = 3;

// A newline or the NUL after the text ends every field.
static inline bool
at_line_end(char c)
{
  return c == '\n' || c == '\0';
}

static inline bool
blank_p(char c)
{
  return c == ' ' || c == '\t';
}

const char *
find_braced_end(const char *p)
{
  int depth = 0;
  for (;; p++) {
    char c = *p;
    if (at_line_end(c))
      return p;
    if (c == '{')
      depth++;
    else if (c == '}') {
      if (depth == 0)
        return p;
      depth--;
    }
  }
}

// The byte after the next "{", or the line end when there is none.
static const char *
after_open_brace(const char *p, bool *found)
{
  while (!at_line_end(*p) && *p != '{')
    p++;
  *found = *p == '{';
  return *found ? p + 1 : p;
}

const char *
find_braced_group(const char *p, int words, bool *found)
{
  for (int i = 0; i < words; i++) {
    p = after_open_brace(p, found);
    if (!*found)
      return p;
    p = find_braced_end(p);
    if (*p != '}') {
      *found = false;
      return p;
    }
    p++;
  }
  return after_open_brace(p, found);
}

const char *
find_braced_pos(const char *p, int words, int chars, int ignore_blanks)
{
  bool found;
  p = find_braced_group(p, words, &found);
  if (!found)
    return p;
  if (ignore_blanks)
    while (blank_p(*p))
      p++;
  for (int i = 0; i < chars && !at_line_end(*p); i++)
    p++;
  return p;
}

const char *
find_pos(const char *p, int words, int chars, int ignore_blanks)
{
  // Blanks before the field are always skipped in a plain field.
  (void)ignore_blanks;
  for (int i = 0; i < words; i++) {
    while (blank_p(*p))
      p++;
    while (!at_line_end(*p) && !blank_p(*p))
      p++;
  }
  while (blank_p(*p))
    p++;
  for (int i = 0; i < chars && !at_line_end(*p); i++)
    p++;
  return p;
}

const char *
find_field(const keyfield *kf, const char *line, long *length)
{
  const char *start, *end;

  if (kf->braced)
    start = find_braced_pos(line, kf->startwords, kf->startchars, kf->ignore_blanks);
  else
    start = find_pos(line, kf->startwords, kf->startchars, kf->ignore_blanks);

  if (kf->endwords >= 0) {
    if (kf->braced)
      end = find_braced_pos(line, kf->endwords, kf->endchars, kf->ignore_blanks);
    else
      end = find_pos(line, kf->endwords, kf->endchars, kf->ignore_blanks);
    if (end < start)
      end = start;
  } else if (kf->braced) {
    end = find_braced_end(start);
  } else {
    end = strchrnul(start, '\n');
  }
  *length = end - start;
  return start;
}

const char *
find_digits(const char *start, long length, long *ndigits)
{
  const char *p = start, *end = start + length;
  while (p < end && !(*p >= '0' && *p <= '9'))
    p++;
  while (p < end && *p == '0')
    p++;
  const char *first = p;
  while (p < end && *p >= '0' && *p <= '9')
    p++;
  *ndigits = p - first;
  return first;
}

long
find_value(const char *start, long length)
{
  const char *p = start, *end = start + length;
  while (p < end && !(*p >= '0' && *p <= '9'))
    p++;
  long value = 0;
  // A page number too long for a long counts as the largest one; the
  // comparison then goes by its digits.
  for (; p < end && *p >= '0' && *p <= '9'; p++) {
    int digit = *p - '0';
    if (value > (LONG_MAX - digit) / 10)
      value = LONG_MAX;
    else
      value = value * 10 + digit;
  }
  return value;
}
