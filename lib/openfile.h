// Opening a file to read without waiting on a FIFO or a device: every
// program reads only regular files, so a name that is anything else fails
// at once instead of blocking the run.
#ifndef SCRIVEL_LIB_OPENFILE_H
#define SCRIVEL_LIB_OPENFILE_H

#include <cstddef>
#include <sys/stat.h>

#include "ownership.h"

// No program reads a text, plain or decompressed, beyond this many bytes:
// real manuals and dir files are a few megabytes, and a compressed bomb
// must not take the memory and time of the run.
constexpr size_t text_size_limit = size_t(256) << 20;

// The next size of a buffer that holds a growing text and its NUL:
// doubling keeps the copying linear in the text's size, and the buffer
// never grows past one byte more than a text may hold, so that a text too
// large is seen there.
inline size_t
grown_text_buffer_size(size_t size)
{
  return size > text_size_limit / 2 ? text_size_limit + 2 : size * 2;
}

// The error of a name that is neither a regular file nor a directory;
// negative, so that it never meets a system error number.
enum {
  NOT_REGULAR_FILE = -1
};

// Opens NAME to read and keeps it open only when it is a regular file, whose
// status it leaves in *ST; the descriptor blocks again for its reads.  On
// failure the result is invalid and *ERROR holds errno, EISDIR for a
// directory, or NOT_REGULAR_FILE.
unique_fd open_regular(const char *name, struct stat *st, int *error);

// The text that names an error of open_regular, translated.
const char *open_regular_error_text(int error);

#endif
