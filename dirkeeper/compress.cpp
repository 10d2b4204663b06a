#include "compress.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "diag.h"
#include "i18n.h"
#include "openfile.h"
#include "xalloc.h"

namespace {

const char *const name_suffixes[] = {"", ".gz", ".xz", ".bz2", ".lz", ".lzma"};

bool
bytes_are(const unsigned char *p, const char *bytes, size_t n)
{
  return memcmp(p, bytes, n) == 0;
}

bool
all_bytes(const unsigned char *p, size_t n, unsigned char value)
{
  for (size_t i = 0; i < n; i++)
    if (p[i] != value)
      return false;
  return true;
}

// Reads up to N bytes, retrying short reads; -1 on a read error.
ssize_t
read_fully(int fd, void *buf, size_t n)
{
  size_t done = 0;
  while (done < n) {
    ssize_t got = read(fd, static_cast<char *>(buf) + done, n - done);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    if (got == 0)
      break;
    done += got;
  }
  return done;
}

// Opens NAME when it is a regular file. One that opens as anything else
// (a FIFO would wait for a writer, a device might never end) is fatal,
// naming it; invalid with errno set when NAME does not open.
unique_fd
open_input(const std::string &name)
{
  struct stat st;
  int error = 0;
  unique_fd fd = open_regular(name.c_str(), &st, &error);
  if (error == EISDIR || error == NOT_REGULAR_FILE)
    fatal("%s: %s", name.c_str(), open_regular_error_text(error));
  errno = error;
  return fd;
}

// The first of FILENAME's names that opens, that name in *OPENED; invalid
// when none does.
unique_fd
open_first_name(const char *filename, std::string *opened)
{
  for (const char *suffix : name_suffixes) {
    *opened = std::string(filename) + suffix;
    unique_fd fd = open_input(*opened);
    if (fd.valid())
      return fd;
  }
  return unique_fd();
}

}  // namespace

const char *
compression_program_for(const unsigned char header[13])
{
  if (header[0] == 0x1f && header[1] == 0x8b)
    return "gzip";
  if (header[0] == 0xfd && bytes_are(header + 1, "7zXZ", 4) && header[5] == 0)
    return "xz";
  if (bytes_are(header, "BZh", 3))
    return "bzip2";
  if (bytes_are(header, "BZ0", 3))
    return "bzip";
  if (bytes_are(header, "LZIP", 4) && header[4] == 0x01)
    return "lzip";
  if (all_bytes(header + 9, 4, 0x00))
    return "lzma";
  if (all_bytes(header + 5, 8, 0xff))
    return "lzma";
  if (header[0] == 0xff && bytes_are(header + 1, "LZMA", 4) && header[5] == 0)
    return "lzma";
  return nullptr;
}

int
start_program(child_process *child, const char *program, const char *arg, child_stream in,
              child_stream out)
{
  char *args[] = {const_cast<char *>(program), const_cast<char *>(arg), nullptr};
  // The start reports a program that cannot be executed, so a missing
  // compressor is never mistaken for an empty text.
  return child->start(program, args, true, in, out, child_stream::inherited());
}

std::string
wait_for_program(child_process *child, const char *program)
{
  int status;
  char text[256];
  if (!child->wait(&status)) {
    snprintf(text, sizeof text, "%s: %s", program, strerror(errno));
    return text;
  }
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0)
      return std::string();
    snprintf(text, sizeof text, _("%s exited with status %d"), program, WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    snprintf(text, sizeof text, _("%s was killed by signal %d"), program, WTERMSIG(status));
  } else {
    snprintf(text, sizeof text, _("%s failed"), program);
  }
  return text;
}

compressed_input
open_possibly_compressed_file(const char *filename, void (*create_callback)(const char *),
                              std::string *opened_filename, std::string *compression_program,
                              int *is_pipe)
{
  std::string opened;
  unique_fd fd = open_first_name(filename, &opened);
  if (!fd.valid()) {
    if (!create_callback)
      pfatal_with_name(filename);
    create_callback(filename);
    opened = filename;
    fd = open_input(opened);
    if (!fd.valid())
      pfatal_with_name(filename);
  }

  unsigned char header[13];
  // A header that cannot be read at all is reported like a short one.
  if (read_fully(fd.get(), header, sizeof header) != static_cast<ssize_t>(sizeof header))
    fatal(_("%s: empty file"), opened.c_str());

  const char *program = compression_program_for(header);
  if (lseek(fd.get(), 0, SEEK_SET) != 0)
    pfatal_with_name(opened.c_str());

  compressed_input input;
  if (program) {
    // The program reads the descriptor opened here, so the file it
    // decompresses is the one whose header was just examined.
    int err = start_program(&input.program, program, "-cd", child_stream::descriptor(fd.get()),
                            child_stream::pipe());
    fd.reset();
    if (err) {
      errno = err;
      std::string what = std::string(program) + " -cd <" + opened;
      pfatal_with_name(what.c_str());
    }
    input.fd = std::move(input.program.output());
  } else {
    input.fd = std::move(fd);
  }

  if (opened_filename)
    *opened_filename = opened;
  if (compression_program)
    *compression_program = program ? program : "";
  if (is_pipe)
    *is_pipe = program != nullptr;
  return input;
}

void
refuse_irregular_input(const char *filename)
{
  std::string opened;
  open_first_name(filename, &opened);
}

std::string
file_to_replace(const char *filename)
{
  for (const char *suffix : name_suffixes) {
    std::string name = std::string(filename) + suffix;
    // Only asks whether it opens, so a pipe never blocks it.
    if (!unique_fd(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)).valid())
      continue;
    std::unique_ptr<char, decltype(&free)> real(realpath(name.c_str(), nullptr), free);
    return real ? real.get() : name;
  }
  return filename;
}

char *
readfile(const char *filename, size_t *filesize, void (*create_callback)(const char *),
         std::string *opened_filename, std::string *compression_program)
{
  std::string opened, program;
  int is_pipe;
  compressed_input input =
      open_possibly_compressed_file(filename, create_callback, &opened, &program, &is_pipe);

  size_t size = 8192, filled = 0;
  char *data = static_cast<char *>(xmalloc(size));
  for (;;) {
    ssize_t got = read(input.fd.get(), data + filled, size - 1 - filled);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      pfatal_with_name(opened.c_str());
    }
    if (got == 0)
      break;
    filled += got;
    if (filled > text_size_limit) {
      int status;
      input.fd.reset();
      if (is_pipe)
        input.program.kill_and_wait(&status);
      free(data);
      fatal(_("%s: too large"), opened.c_str());
    }
    if (filled == size - 1) {
      size = grown_text_buffer_size(size);
      data = static_cast<char *>(xrealloc(data, size));
    }
  }
  input.fd.reset();
  if (is_pipe) {
    // What a failing decompressor wrote is no text to rewrite from.
    std::string failure = wait_for_program(&input.program, program.c_str());
    if (!failure.empty())
      fatal("%s: %s", opened.c_str(), failure.c_str());
  }
  // Every scan of the text may rely on this terminator.
  data[filled] = '\0';

  *filesize = filled;
  if (opened_filename)
    *opened_filename = opened;
  if (compression_program)
    *compression_program = program;
  return data;
}
