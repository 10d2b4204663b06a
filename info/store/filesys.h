// Reading document files whole, through a decompressor where they are compressed.
#ifndef SCRIVEL_INFO_STORE_FILESYS_H
#define SCRIVEL_INFO_STORE_FILESYS_H

#include <cstddef>
#include <sys/stat.h>

#include "openfile.h"

// A compression suffix and the command that undoes it.
struct COMPRESSION_ALIST {
  const char *suffix;
  const char *decompressor;
};
// Ended by a record of two NULLs.
extern const COMPRESSION_ALIST compress_suffixes[];

// errno of the store's last failing file operation; reset by every read
// and every name lookup.
extern int filesys_error_number;

// Failures of a read that have no system error number of their own; they are
// negative so that they never meet one.
enum {
  FILESYS_NOT_REGULAR = NOT_REGULAR_FILE,
  FILESYS_TRUNCATED = -2,
  FILESYS_DAMAGED = -3,
  FILESYS_DECOMPRESSOR_FAILED = -4,
  FILESYS_TOO_LARGE = -5,
};

// Opens a file for reading without waiting on a FIFO or a device, and keeps
// it open only when it is a regular file, so nothing else is ever read as
// one; its status goes to *ST. -1 with filesys_error_number set otherwise.
int filesys_open_regular(const char *pathname, struct stat *st);
char *filesys_read_info_file(const char *pathname, size_t *filesize, struct stat *finfo,
                             int *is_compressed);
int compressed_filename_p(const char *filename);
const char *filesys_decompressor_for_file(const char *filename);
size_t convert_eols(char *text, size_t textlen);
char *filesys_error_string(const char *filename, int error_num);

#endif
