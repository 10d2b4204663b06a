// Replacing a file safely: the new text goes to a temporary file beside
// the original (through a compression program when asked), and only a
// complete text that is on disk is renamed over the original. Whatever
// fails, and whenever the program ends early, the original stays as it was.
#ifndef SCRIVEL_DIRKEEPER_REPLACE_H
#define SCRIVEL_DIRKEEPER_REPLACE_H

#include <cstddef>
#include <string>

#include "ownership.h"

class file_replacement {
 public:
  file_replacement() = default;
  file_replacement(const file_replacement &) = delete;
  file_replacement &operator=(const file_replacement &) = delete;
  ~file_replacement() { discard(); }

  // Each returns false on failure with *ERROR_TEXT set to the system's
  // text for it; the caller then reports it and gives up.
  bool begin(const std::string &name, const std::string &program, std::string *error_text);
  // Like begin, for a file NAME that does not exist yet: it is made with
  // the mode that the umask gives a new file, and never compressed. A file
  // NAME that appears before commit is kept, and commit still succeeds.
  bool begin_new(const std::string &name, std::string *error_text);
  bool write(const char *data, size_t n, std::string *error_text);
  bool commit(std::string *error_text);

  // Removes the temporary file; safe to call at any time.
  void discard();

 private:
  bool open_temp(std::string *error_text);
  bool put_in_place(std::string *error_text);
  bool flush(std::string *error_text);
  bool finish_program(std::string *error_text);

  std::string target_, temp_, program_, buffer_;
  // Where the text goes: the compression program's pipe, or the file.
  int out_fd() { return compressor_.input().valid() ? compressor_.input().get() : temp_fd_.get(); }

  unique_fd temp_fd_;         // the temporary file
  child_process compressor_;  // writing into it, when there is a program
  bool new_file_ = false;     // made by begin_new
};

#endif
