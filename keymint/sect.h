// The three section buffers that keymint fills while compiling, and the
// writer that turns them into the binary key file the reader loads.
#ifndef SCRIVEL_KEYMINT_SECT_H
#define SCRIVEL_KEYMINT_SECT_H

#include <cstdio>

// The most data bytes a section may hold; keeps both length digits small.
enum {
  SECT_MAX = 500
};

// The action number that unbinds a key in the reader.
enum {
  A_INVALID = 121
};

// Indexes of the section buffers, in the order they are written.
enum sect_e {
  info = 0,
  ea = 1,
  var = 2
};

struct sect {
  unsigned cur;
  unsigned char data[SECT_MAX];
};

// Empties the buffers: each key section holds just its stop byte 0.
void init_sections(struct sect *sections);

// Appends len bytes copied as from a NUL-terminated string (zero-filled past
// a NUL); 0 without appending when the section would exceed SECT_MAX.
int add_to_section(struct sect *s, const char *str, unsigned len);

// The action number of a command name, A_INVALID for "invalid", -1 if none.
int lookup_action(const char *name);

// Writes the whole key file; 1 on success, 0 at the first failing write.
int write_keymint_file(FILE *fp, struct sect *sections);

int putsect(struct sect *s, int code, FILE *fp);
int putint(int len, FILE *fp);

#endif
