#include "output.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "diag.h"
#include "i18n.h"
#include "ownership.h"
#include "pathname.h"

namespace {

struct free_deleter {
  void operator()(char *p) const { free(p); }
};

// Writes and closes fp, reporting each failure under the user's name for
// the file; 1 when everything reached the file.
int
finish_file(FILE *fp, const char *filename, struct sect *sections, bool sync)
{
  bool ok = true;
  if (!write_keymint_file(fp, sections) || fflush(fp) != 0 ||
      (sync && fsync(fileno(fp)) != 0 && errno != EINVAL)) {
    error_message(errno, _("error writing to `%s'"), filename);
    ok = false;
  }
  if (fclose(fp) != 0) {
    error_message(errno, _("error closing output file `%s'"), filename);
    ok = false;
  }
  return ok;
}

// The file that a write to filename would land in: symbolic links are
// followed so that replacing the file keeps the user's link.
std::string
resolve_target(const char *filename)
{
  struct stat st;
  if (lstat(filename, &st) == 0 && S_ISLNK(st.st_mode)) {
    std::unique_ptr<char, free_deleter> real(realpath(filename, nullptr));
    if (real)
      return real.get();
  }
  return filename;
}

// What the symbolic link NAME holds.
std::string
link_text(const char *name)
{
  std::string text(PATH_MAX, '\0');
  ssize_t n = readlink(name, &text[0], text.size());
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

// Devices and pipes cannot be replaced by renaming, so they are written in place.
int
write_in_place(const char *path, const char *filename, struct sect *sections)
{
  FILE *fp = fopen(path, "wb");
  if (!fp) {
    error_message(errno, _("cannot create output file `%s'"), filename);
    return 0;
  }
  struct stat st;
  bool created_regular = fstat(fileno(fp), &st) == 0 && S_ISREG(st.st_mode);
  if (finish_file(fp, filename, sections, false))
    return 1;
  if (created_regular)
    unlink(path);
  return 0;
}

}  // namespace

int
save_keymint_file(const char *filename, struct sect *sections)
{
  // A file size limit then fails the write, which is reported, instead of
  // killing the run with the temporary file left behind.
  signal(SIGXFSZ, SIG_IGN);
  std::string target = resolve_target(filename);

  struct stat st;
  mode_t mode;
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
      return write_in_place(target.c_str(), filename, sections);
    // Renaming would replace a file that opening it for writing may not.
    if (S_ISREG(st.st_mode) && access(target.c_str(), W_OK) != 0) {
      error_message(errno, _("cannot create output file `%s'"), filename);
      return 0;
    }
    mode = st.st_mode & 07777;
  } else if (int err = errno; lstat(target.c_str(), &st) == 0) {
    // Writing through a link that leads nowhere would create a file
    // wherever it points.
    if (err == ENOENT)
      error_message(0, _("cannot create output file `%s': it is a dangling symbolic link to `%s'"),
                    filename, link_text(target.c_str()).c_str());
    else
      error_message(err, _("cannot create output file `%s'"), filename);
    return 0;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }

  // The new file is built beside the target, hidden, and renamed over it
  // only when complete, so a full disk never leaves the old key file half
  // overwritten.
  std::string temp = hidden_temp_template(target);
  unique_fd fd(mkstemp(&temp[0]));
  if (!fd.valid()) {
    error_message(errno, _("cannot create output file `%s'"), filename);
    return 0;
  }
  fchmod(fd.get(), mode);
  FILE *fp = fdopen(fd.get(), "wb");
  if (!fp) {
    error_message(errno, _("cannot create output file `%s'"), filename);
    fd.reset();
    unlink(temp.c_str());
    return 0;
  }
  // The stream closes the descriptor from here on.
  fd.release();
  if (!finish_file(fp, filename, sections, true)) {
    unlink(temp.c_str());
    return 0;
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    error_message(errno, _("cannot create output file `%s'"), filename);
    unlink(temp.c_str());
    return 0;
  }
  return 1;
}
