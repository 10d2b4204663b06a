// The decoders built into the reader for the common compressed formats.
#ifndef SCRIVEL_INFO_STORE_DECOMPRESS_H
#define SCRIVEL_INFO_STORE_DECOMPRESS_H

#include <cstddef>
#include <sys/types.h>

enum decoder_kind {
  DECODE_NONE,
  DECODE_GZIP,
  DECODE_XZ,
  DECODE_BZIP2
};

// The built-in decoder for a compression suffix such as ".gz", or DECODE_NONE
// when the suffix keeps its program.
decoder_kind decoder_for_suffix(const char *suffix);

// Decodes everything read from FD, a file of COMPRESSED_SIZE bytes, into a
// new NUL-terminated text whose length goes to *LEN. Null on failure, with
// *ERROR holding a system error number or one of the FILESYS_ codes.
char *decompress_descriptor(int fd, decoder_kind kind, off_t compressed_size, size_t *len,
                            int *error);

#endif
