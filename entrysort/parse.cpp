/*
 * Splits the raw index text in place: the array receives pointers into data, not copies, so the
 * text must outlive the lines. The same pass notes whether the initials after the braces differ.
 */
#include "parse.h"

#include <cctype>
#include <cstring>

#include "xalloc.h"

char **linearray;
long nlines;
char *text_base;
int need_initials;
int first_initial;

char **
parsefile(const char *filename, char **nextline, char *data, long size)
{
  (void)filename;
  char *p = data, *end = data + size;

  while (p < end) {
    if (*p != '\\' && *p != '@')
      return nullptr;

    // A line without "{" runs on into the lines after it.
    char *brace = static_cast<char *>(memchr(p, '{', end - p));
    if (!brace)
      return nullptr;

    int initial = toupper(static_cast<unsigned char>(brace[1]));
    if (nextline == linearray)
      first_initial = initial;
    else if (initial != first_initial)
      need_initials = 1;

    // The capacity must be positive on entry, since 0 times 4 stays 0. xrealloc may move the
    // array, so nextline is rebuilt from its index.
    if (nextline - linearray == nlines) {
      long used = nextline - linearray;
      nlines *= 4;
      linearray = static_cast<char **>(xrealloc(linearray, nlines * sizeof *linearray));
      nextline = linearray + used;
    }
    *nextline++ = p;

    char *newline = static_cast<char *>(memchr(brace, '\n', end - brace));
    p = newline ? newline + 1 : end;
  }
  return nextline;
}
