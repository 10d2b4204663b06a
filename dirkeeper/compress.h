// Reading possibly compressed files whole, and starting the compression
// programs that read and write them.
#ifndef SCRIVEL_DIRKEEPER_COMPRESS_H
#define SCRIVEL_DIRKEEPER_COMPRESS_H

#include <cstddef>
#include <string>

#include "ownership.h"

// The compression program for a file whose first 13 bytes are HEADER, or
// null for plain text.
const char *compression_program_for(const unsigned char header[13]);

// An open input: the file itself, or the output of the compression
// program reading it.
struct compressed_input {
  unique_fd fd;
  child_process program;  // running while fd is its output
};

// Opens FILENAME or a compressed variant of it for reading; a missing file
// is made by CREATE_CALLBACK when one is given. Every failure is fatal, also
// a name that opens as anything but a regular file.
compressed_input open_possibly_compressed_file(const char *filename,
                                               void (*create_callback)(const char *),
                                               std::string *opened_filename,
                                               std::string *compression_program, int *is_pipe);

// Ends the run, naming it, when the first of FILENAME's names that opens
// is not a regular file; a name that does not open is left to the read.
void refuse_irregular_input(const char *filename);

// The file that reading FILENAME opens and rewriting it replaces: the
// first of its names that opens, through its symbolic links; FILENAME
// itself when none does, as a file still to be made is made under it.
std::string file_to_replace(const char *filename);

// The whole text, NUL-terminated (the NUL is not counted in *FILESIZE).
// A read error or a compression program that cannot start or that fails
// is fatal, so a caller never sees a partial text.
char *readfile(const char *filename, size_t *filesize, void (*create_callback)(const char *),
               std::string *opened_filename, std::string *compression_program);

// Starts PROGRAM (found along PATH) as *CHILD with ARG when not null, its
// standard input and output where IN and OUT say; returns 0 or the error
// number of a failed start.
int start_program(child_process *child, const char *program, const char *arg, child_stream in,
                  child_stream out);

// Waits for CHILD; returns an empty text when it exited with status 0,
// else a description of its failure naming PROGRAM.
std::string wait_for_program(child_process *child, const char *program);

#endif
