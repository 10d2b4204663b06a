// Running the manual-page formatter: started directly, never through a
// shell, with a time limit for its first output.
#include "store/manformat.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mbiter.h"
#include "openfile.h"
#include "ownership.h"
#include "store/escapes.h"
#include "store/infopath.h"
#include "xalloc.h"

int man_first_output_seconds = 15;

namespace {

const char *const exec_extensions[] = {"", nullptr};

// Found once; while none is found every request looks again.
char *formatter_path = nullptr;

char *
executable_file_in_path(const char *name, const char *path)
{
  if (!path)
    return nullptr;
  int idx = 0;
  std::string dir;
  while (next_path_directory(path, &idx, &dir)) {
    for (int i = 0; exec_extensions[i]; i++) {
      std::string candidate = dir + name + exec_extensions[i];
      struct stat st;
      if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          access(candidate.c_str(), X_OK) == 0)
        return xstrdup(candidate.c_str());
    }
  }
  return nullptr;
}

char *
find_man_formatter()
{
  if (const char *command = getenv("INFO_MAN_COMMAND"))
    return xstrdup(command);
  return executable_file_in_path("man", getenv("PATH"));
}

struct PageAndSection {
  std::string page;
  bool has_section = false;
  std::string section;
};

PageAndSection
get_page_and_section(const char *spec)
{
  PageAndSection r;
  const char *paren = strchr(spec, '(');
  if (!paren) {
    r.page = spec;
    return r;
  }
  r.page.assign(spec, paren - spec);
  r.has_section = true;
  const char *close = strchr(paren + 1, ')');
  r.section = close ? std::string(paren + 1, close) : std::string(paren + 1);
  return r;
}

// Waits up to the time limit for the first output, retrying when a signal
// interrupts the wait; true when there is something to read.
bool
wait_for_output(int fd)
{
  struct timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += man_first_output_seconds;
  for (;;) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long left_ns =
        (deadline.tv_sec - now.tv_sec) * 1000000000LL + (deadline.tv_nsec - now.tv_nsec);
    if (left_ns <= 0)
      return false;
    struct timeval timeout;
    timeout.tv_sec = left_ns / 1000000000LL;
    timeout.tv_usec = (left_ns % 1000000000LL) / 1000;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    int n = select(fd + 1, &readable, nullptr, nullptr, &timeout);
    if (n > 0)
      return true;
    if (n == 0 || errno != EINTR)
      return false;
  }
}

// The formatter's whole output, or null when it wrote nothing in time or
// more than any document may hold; *STOPPED then says that the formatter may
// still be writing.
char *
read_from_fd(int fd, bool *stopped)
{
  *stopped = false;
  if (!wait_for_output(fd)) {
    *stopped = true;
    return nullptr;
  }
  std::string text;
  char chunk[1023];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
      text.append(chunk, n);
      if (text.size() > text_size_limit) {
        *stopped = true;
        return nullptr;
      }
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  if (text.empty())
    return nullptr;
  return xstrdup(text.c_str());
}

bool
acceptable_name(const std::string &name)
{
  return !name.empty() && name[0] != '-';
}

}  // namespace

bool
manpage_spec_acceptable(const char *spec)
{
  // Names come from documents: none may become an option of the formatter
  // or break the node header the page is filed under.
  for (const char *p = spec; *p; p++) {
    unsigned char c = *p;
    if (c < 0x20 || c == 0x7f || c == ',')
      return false;
    if (c == '.' && (p[1] == ' ' || p[1] == '\t'))
      return false;
  }
  PageAndSection ps = get_page_and_section(spec);
  if (!acceptable_name(ps.page))
    return false;
  if (ps.has_section) {
    if (!acceptable_name(ps.section))
      return false;
    for (char c : ps.section)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
        return false;
  }
  return true;
}

char *
get_manpage_contents(const char *pagename)
{
  if (!manpage_spec_acceptable(pagename))
    return nullptr;
  if (!formatter_path)
    formatter_path = find_man_formatter();
  if (!formatter_path)
    return nullptr;

  PageAndSection ps = get_page_and_section(pagename);
  std::string section = ps.has_section ? ps.section : "-a";
  char *formatter_args[] = {formatter_path, &section[0], &ps.page[0], nullptr};

  // Its complaints and any wish to read go to /dev/null, never to the
  // terminal the session owns.
  child_process formatter;
  if (formatter.start(formatter_path, formatter_args, false, child_stream::null(),
                      child_stream::pipe(), child_stream::null()) != 0)
    return nullptr;
  bool stopped;
  char *text = read_from_fd(formatter.output().get(), &stopped);
  // One that wrote nothing in time, or too much, may never end on its own.
  if (stopped)
    formatter.kill_and_wait(nullptr);
  else
    formatter.wait(nullptr);
  if (text)
    clean_manpage(text);
  return text;
}

void
clean_manpage(char *manpage)
{
  size_t len = strlen(manpage);
  std::string out;
  out.reserve(len);
  size_t last_len = 0;

  mbi_iterator_t iter;
  for (mbi_init(iter, manpage, len); mbi_avail(iter);) {
    const mbchar_t &c = mbi_cur(iter);
    if (mb_len(c) > 1) {
      out.append(mb_ptr(c), mb_len(c));
      last_len = mb_len(c);
      mbi_advance(iter);
      continue;
    }
    char byte = *mb_ptr(c);
    if (byte == '\b' || byte == '\f') {
      if (out.size() >= last_len)
        out.resize(out.size() - last_len);
      mbi_advance(iter);
      continue;
    }
    size_t esc_len;
    if (ansi_escape(iter, &esc_len)) {
      out.append(mb_ptr(c), esc_len);
      last_len = esc_len;
      iter.cur.ptr += esc_len;
      iter.next_done = false;
      continue;
    }
    if (c.wc_valid || show_malformed_multibyte_p) {
      out.push_back(byte);
      last_len = 1;
    }
    mbi_advance(iter);
  }
  memcpy(manpage, out.data(), out.size());
  manpage[out.size()] = '\0';
}
