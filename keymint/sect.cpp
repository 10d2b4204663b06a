/*
 * Fills the section buffers and writes them as a key file: header, sections in index order,
 * trailer. init_sections must run first, since appending relies on cur. Writing may reset cur, so
 * run it again before reusing the buffers.
 */
#include "sect.h"

#include <cstring>

#include "keys/command-list.h"

void
init_sections(struct sect *sections)
{
  for (int i = info; i <= var; i++) {
    sections[i].cur = 0;
    memset(sections[i].data, 0, sizeof sections[i].data);
  }
  // Byte 0 is reserved for the stop request, so key records start at index 1; var starts at 0.
  sections[info].cur = 1;
  sections[ea].cur = 1;
}

int
add_to_section(struct sect *s, const char *str, unsigned len)
{
  if (s->cur + len > SECT_MAX)
    return 0;
  strncpy(reinterpret_cast<char *>(s->data + s->cur), str, len);
  s->cur += len;
  return 1;
}

int
lookup_action(const char *name)
{
  if (strcmp(name, "invalid") == 0)
    return A_INVALID;
  for (const FUNCTION_KEY *row = function_key_array; row->name; row++)
    if (strcmp(name, row->name) == 0)
      return row->code;
  return -1;
}

int
putint(int len, FILE *fp)
{
  // Base 64, low digit first: 500 is written as 52 then 7, since 7 * 64 + 52 = 500.
  return putc(len % 64, fp) != EOF && putc(len / 64 % 64, fp) != EOF;
}

int
putsect(struct sect *s, int code, FILE *fp)
{
  // An empty section puts no code or length in the file and counts as success.
  if (s->cur == 0)
    return 1;
  return putc(code, fp) != EOF && putint(s->cur, fp) && fwrite(s->data, 1, s->cur, fp) == s->cur;
}

int
write_keymint_file(FILE *fp, struct sect *sections)
{
  static const unsigned char header[] = {0x01, 'I', 'n', 'f', '5', '.', '1', 0};
  static const unsigned char trailer[] = {'A', 'l', 'f', 'n'};

  // A key section with no records and no stop request tells the reader nothing.
  for (int i = info; i <= ea; i++)
    if (sections[i].cur == 1 && sections[i].data[0] == 0)
      sections[i].cur = 0;

  return fwrite(header, 1, sizeof header, fp) == sizeof header &&
         putsect(&sections[info], 'i', fp) && putsect(&sections[ea], 'e', fp) &&
         putsect(&sections[var], 'v', fp) &&
         fwrite(trailer, 1, sizeof trailer, fp) == sizeof trailer;
}
