#include "outfile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "diag.h"
#include "pathname.h"

const char *output_name;

// The temporary file now being written and the file it will replace.
static std::string temp_name;
static std::string target_name;
// What the exit and signal handlers remove; null when nothing is pending.
static const char *volatile pending_temp;

static void
remove_pending_temp()
{
  if (pending_temp)
    unlink(pending_temp);
}

static void
remove_temp_on_signal(int sig)
{
  remove_pending_temp();
  signal(sig, SIG_DFL);
  raise(sig);
}

// A fatal error or a signal must not leave the temporary file behind.
static void
install_cleanup()
{
  static bool installed;
  if (installed)
    return;
  installed = true;
  atexit(remove_pending_temp);
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
      signal(sig, remove_temp_on_signal);
  }
  // A file size limit then fails the write, which is reported.
  signal(SIGXFSZ, SIG_IGN);
}

static mode_t
new_file_mode()
{
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file that the chain of links at NAME ends in, which need not exist;
// empty when the chain cannot be followed.
static std::string
link_end(const char *name)
{
  std::string path = name;
  for (int hops = 0; hops < 40; hops++) {
    struct stat lst;
    if (lstat(path.c_str(), &lst) != 0)
      return errno == ENOENT ? path : std::string();
    if (!S_ISLNK(lst.st_mode))
      return std::string();
    std::string target(static_cast<size_t>(lst.st_size) + 1, '\0');
    ssize_t n = readlink(path.c_str(), &target[0], target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size())
      return std::string();
    target.resize(static_cast<size_t>(n));
    if (target.empty())
      return std::string();
    path = target[0] == '/' ? target : directory_of(path) + "/" + target;
  }
  return std::string();
}

// A device or a pipe is written directly.
static FILE *
open_directly(const char *name)
{
  FILE *out = fopen(name, "w");
  if (!out)
    pfatal_with_name(name);
  return out;
}

FILE *
output_open(const char *name)
{
  output_name = name;
  target_name = name;

  struct stat st, lst;
  bool exists = stat(name, &st) == 0;
  if (exists && !S_ISREG(st.st_mode))
    return open_directly(name);
  if (lstat(name, &lst) == 0 && S_ISLNK(lst.st_mode)) {
    // Writing through a link replaces, or creates, the file it points to.
    if (exists) {
      char *real = realpath(name, nullptr);
      if (!real)
        return open_directly(name);
      target_name = real;
      free(real);
    } else {
      target_name = link_end(name);
      if (target_name.empty())
        return open_directly(name);
    }
  }

  // Replacing the file must not get round a mode that forbids writing it.
  if (exists && faccessat(AT_FDCWD, target_name.c_str(), W_OK, AT_EACCESS) != 0)
    pfatal_with_name(name);

  install_cleanup();
  temp_name = directory_of(target_name) + "/.entrysort.XXXXXX";
  int fd = mkstemp(&temp_name[0]);
  if (fd < 0)
    pfatal_with_name(name);
  pending_temp = temp_name.c_str();

  if (exists) {
    // Best effort: the new index keeps the old one's owner and mode.
    [[maybe_unused]] int ignored = fchown(fd, st.st_uid, st.st_gid);
    fchmod(fd, st.st_mode & 07777);
  } else {
    fchmod(fd, new_file_mode());
  }

  FILE *out = fdopen(fd, "w");
  if (!out)
    pfatal_with_name(name);
  return out;
}

void
output_write(FILE *out, const char *s, size_t n)
{
  if (fwrite(s, 1, n, out) != n)
    pfatal_with_name(output_name);
}

void
output_puts(FILE *out, const char *s)
{
  output_write(out, s, strlen(s));
}

void
output_close(FILE *out)
{
  if (fflush(out) != 0 || ferror(out)) {
    int saved = errno;
    fclose(out);
    errno = saved;
    pfatal_with_name(output_name);
  }
  if (fclose(out) != 0)
    pfatal_with_name(output_name);
  if (pending_temp) {
    if (rename(temp_name.c_str(), target_name.c_str()) != 0)
      pfatal_with_name(output_name);
    pending_temp = nullptr;
  }
  output_name = nullptr;
}
