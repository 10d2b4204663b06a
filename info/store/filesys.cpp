// Reading a document whole: plainly or through a decompressor, then with
// CR LF line ends made LF and the markup tags expanded.

#include "store/filesys.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "i18n.h"
#include "openfile.h"
#include "ownership.h"
#include "pathname.h"
#include "store/decompress.h"
#include "store/diag.h"
#include "store/markup.h"
#include "xalloc.h"

int filesys_error_number = 0;

const COMPRESSION_ALIST compress_suffixes[] = {
    {".gz", "gzip -d"},   {".lz", "lzip -d"}, {".xz", "unxz"},
    {".bz2", "bunzip2"},  {".z", "gunzip"},   {".lzma", "unlzma"},
    {".Z", "uncompress"}, {".Y", "unyabba"},  {nullptr, nullptr},
};

namespace {

ssize_t
read_retrying(int fd, char *buf, size_t len)
{
  for (;;) {
    ssize_t n = read(fd, buf, len);
    if (n >= 0 || errno != EINTR)
      return n;
  }
}

// Shows the decompression notice while the session shows reports, and
// takes it away again on every way out.
struct echo_notice {
  const REPORT_SINK *sink = info_report_sink;
  explicit echo_notice(const std::string &command)
  {
    if (sink)
      sink->notice((command + "...").c_str());
  }
  ~echo_notice()
  {
    if (sink)
      sink->unnotice();
  }
  echo_notice(const echo_notice &) = delete;
  echo_notice &operator=(const echo_notice &) = delete;
};

}  // namespace

const char *
filesys_decompressor_for_file(const char *filename)
{
  const char *name = filename_non_directory(filename);
  const char *dot = strrchr(name, '.');
  if (!dot || dot == name)
    return nullptr;
  for (const COMPRESSION_ALIST *c = compress_suffixes; c->suffix; c++)
    if (strcmp(dot, c->suffix) == 0)
      return c->decompressor;
  return nullptr;
}

int
compressed_filename_p(const char *filename)
{
  return filesys_decompressor_for_file(filename) != nullptr;
}

int
filesys_open_regular(const char *pathname, struct stat *st)
{
  unique_fd fd = open_regular(pathname, st, &filesys_error_number);
  return fd.release();
}

namespace {

// Runs the decompressor program with the file on its standard input and
// collects its output; its complaints are kept for the error reporter, so
// they never reach the terminal directly.
char *
run_decompressor(const char *decompressor, int input, size_t *filesize, std::string *complaints,
                 int *status)
{
  // The command's words are fixed texts; the file goes in as an open
  // descriptor, so nothing in its name is ever interpreted.
  std::vector<std::string> words;
  for (const char *p = decompressor; *p;) {
    while (*p == ' ' || *p == '\t')
      p++;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t')
      p++;
    if (p > start)
      words.emplace_back(start, p);
  }
  std::vector<char *> argv;
  for (std::string &w : words)
    argv.push_back(&w[0]);
  argv.push_back(nullptr);

  child_process child;
  int spawn_error = child.start(argv[0], argv.data(), true, child_stream::descriptor(input),
                                child_stream::pipe(), child_stream::pipe());
  if (spawn_error == EAGAIN || spawn_error == ENOMEM || spawn_error == EMFILE ||
      spawn_error == ENFILE) {
    filesys_error_number = spawn_error;
    return nullptr;
  }
  if (spawn_error) {
    // A decompressor that cannot be run produces no output: an empty text.
    char *empty = static_cast<char *>(xmalloc(1));
    empty[0] = '\0';
    *status = 0;
    return empty;
  }
  unique_fd &from_child = child.output();
  unique_fd &errors_from_child = child.errors();

  size_t size = 131072, len = 0;
  char *buf = static_cast<char *>(xmalloc(size));
  int read_error = 0;
  // Both pipes are drained together, so a child that complains at length
  // never stalls with its output unread.
  while (from_child.get() >= 0 || errors_from_child.get() >= 0) {
    struct pollfd fds[2] = {{from_child.get(), POLLIN, 0}, {errors_from_child.get(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      read_error = errno;
      break;
    }
    if (fds[0].revents) {
      size_t want = 65536;
      if (len + want >= size && size < text_size_limit + 2) {
        size = grown_text_buffer_size(size);
        buf = static_cast<char *>(xrealloc(buf, size));
      }
      if (want > size - len - 1)
        want = size - len - 1;
      ssize_t n = read_retrying(from_child.get(), buf + len, want);
      if (n < 0)
        read_error = errno;
      if (n <= 0)
        from_child.reset();
      else
        len += n;
      if (len > text_size_limit)
        read_error = FILESYS_TOO_LARGE;
    }
    if (fds[1].revents) {
      char complaint[4096];
      ssize_t n = read_retrying(errors_from_child.get(), complaint, sizeof complaint);
      if (n <= 0)
        errors_from_child.reset();
      else if (complaints->size() < 65536)
        complaints->append(complaint, n);
    }
    if (read_error)
      break;
  }
  // Closing first lets a child still writing see a broken pipe and end.
  bool waited = child.wait(status);
  if (!waited || read_error) {
    filesys_error_number = !waited ? errno : read_error;
    free(buf);
    return nullptr;
  }
  buf[len] = '\0';
  *filesize = len;
  return buf;
}

// Hands each line a decompressor wrote on its standard error to the error
// reporter, with the file it was reading.
void
report_complaints(const char *pathname, const std::string &complaints)
{
  size_t at = 0;
  while (at < complaints.size()) {
    size_t nl = complaints.find('\n', at);
    if (nl == std::string::npos)
      nl = complaints.size();
    if (nl > at)
      info_error("%s: %s", pathname, complaints.substr(at, nl - at).c_str());
    at = nl + 1;
  }
}

}  // namespace

static char *
filesys_read_compressed(const char *pathname, size_t *filesize)
{
  filesys_error_number = 0;
  *filesize = 0;
  const char *decompressor = filesys_decompressor_for_file(pathname);
  if (!decompressor)
    return nullptr;

  echo_notice notice(std::string(decompressor) + " < " + pathname);

  struct stat st;
  unique_fd input(filesys_open_regular(pathname, &st));
  if (input.get() < 0) {
    if (!filesys_error_number)
      filesys_error_number = errno;
    return nullptr;
  }

  const char *dot = strrchr(filename_non_directory(pathname), '.');
  if (decoder_kind kind = decoder_for_suffix(dot)) {
    int error = 0;
    char *text = decompress_descriptor(input.get(), kind, st.st_size, filesize, &error);
    if (!text)
      filesys_error_number = error;
    return text;
  }

  std::string complaints;
  int status = 0;
  char *text = run_decompressor(decompressor, input.get(), filesize, &complaints, &status);
  // A program cut off for writing too much complains of the closed pipe.
  if (filesys_error_number != FILESYS_TOO_LARGE)
    report_complaints(pathname, complaints);
  if (text && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    free(text);
    *filesize = 0;
    filesys_error_number = FILESYS_DECOMPRESSOR_FAILED;
    return nullptr;
  }
  return text;
}

size_t
convert_eols(char *text, size_t textlen)
{
  // Runs between CRs are moved whole; most texts have no CR at all.
  char *cr = static_cast<char *>(memchr(text, '\r', textlen));
  if (!cr)
    return textlen;
  size_t out = cr - text, i = out;
  while (i < textlen) {
    size_t from = i;
    if (text[i] == '\r' && i + 1 < textlen && text[i + 1] == '\n')
      from = ++i;
    char *next = static_cast<char *>(memchr(text + i + 1, '\r', textlen - i - 1));
    size_t end = next ? next - text : textlen;
    memmove(text + out, text + from, end - from);
    out += end - from;
    i = end;
  }
  return out;
}

char *
filesys_read_info_file(const char *pathname, size_t *filesize, struct stat *finfo,
                       int *is_compressed)
{
  filesys_error_number = 0;
  char *contents;
  size_t len;

  if (compressed_filename_p(pathname)) {
    *is_compressed = 1;
    contents = filesys_read_compressed(pathname, &len);
    if (!contents)
      return nullptr;
  } else {
    *is_compressed = 0;
    struct stat st;
    unique_fd fd(filesys_open_regular(pathname, &st));
    if (fd.get() < 0)
      return nullptr;
    len = static_cast<size_t>(finfo->st_size);
    if (len > text_size_limit) {
      filesys_error_number = FILESYS_TOO_LARGE;
      return nullptr;
    }
    contents = static_cast<char *>(xmalloc(len + 1));
    size_t got = 0;
    while (got < len) {
      errno = 0;
      ssize_t n = read_retrying(fd.get(), contents + got, len - got);
      if (n <= 0) {
        // A file that shrank since its status was taken reads short with
        // no error of its own; it must not pass for a good read.
        filesys_error_number = n < 0 || errno ? errno : EIO;
        free(contents);
        return nullptr;
      }
      got += n;
    }
    contents[len] = '\0';
  }

  len = convert_eols(contents, len);
  tags_expand_file(pathname, &contents, &len);

  contents = static_cast<char *>(xrealloc(contents, len + 1));
  contents[len] = '\0';
  *filesize = len;
  return contents;
}

char *
filesys_error_string(const char *filename, int error_num)
{
  static std::string errmsg_buf;
  if (error_num == 0)
    return nullptr;
  const char *why;
  switch (error_num) {
  case FILESYS_NOT_REGULAR:
    why = open_regular_error_text(NOT_REGULAR_FILE);
    break;
  case FILESYS_TRUNCATED:
    why = _("compressed data ends early");
    break;
  case FILESYS_DAMAGED:
    why = _("compressed data is damaged");
    break;
  case FILESYS_DECOMPRESSOR_FAILED:
    why = _("the decompressor failed");
    break;
  case FILESYS_TOO_LARGE:
    why = _("too large");
    break;
  default:
    why = strerror(error_num);
  }
  errmsg_buf = std::string(filename) + ": " + why;
  return &errmsg_buf[0];
}
