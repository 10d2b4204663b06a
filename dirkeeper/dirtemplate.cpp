#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "dirdiag.h"
#include "dirfile.h"
#include "diroptions.h"
#include "i18n.h"
#include "ownership.h"

namespace {

const char dir_template[] = N_("\
This is the file .../info/dir, which contains the\n\
topmost node of the Info hierarchy, called (dir)Top.\n\
The first time you invoke Info you start off looking at this node.\n\
\x1f\n\
%s\tThis is the top of the INFO tree\n\
\n\
  This (the Directory node) gives a menu of major topics.\n\
  Typing \"q\" exits, \"?\" lists all Info commands, \"d\" returns here,\n\
  \"h\" gives a primer for first-timers,\n\
  \"mQuillon<Return>\" visits the Quillon manual, etc.\n\
\n\
  In Quillon, you can click mouse button 2 on a menu item or cross reference\n\
  to select it.\n\
\n\
%s\n\
");

// Fills the template's two places with the untranslated header and menu
// lines; the text is the translator's, so it is never used as a format.
std::string
fill_template(const char *text)
{
  const char *fills[] = {"File: dir,\tNode: Top", "* Menu:"};
  std::string result;
  int used = 0;
  for (const char *p = text; *p; p++) {
    if (p[0] == '%' && p[1] == 's' && used < 2) {
      result += fills[used++];
      p++;
    } else {
      result += *p;
    }
  }
  return result;
}

bool
write_all(int fd, const std::string &text)
{
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    done += n;
  }
  return true;
}

}  // namespace

void
ensure_dirfile_exists(const char *name)
{
  if (chicken_flag)
    return;
  if (unique_fd(open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY)).valid())
    return;
  if (errno != ENOENT)
    return;
  std::string read_error = strerror(errno);

  // O_EXCL: a file that appeared meanwhile is never overwritten.
  unique_fd fd(open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (!fd.valid())
    fatal(_("%s: could not read (%s) and could not create (%s)"), name, read_error.c_str(),
          strerror(errno));
  std::string text = fill_template(_(dir_template));
  if (!write_all(fd.get(), text) || fsync(fd.get()) != 0) {
    int err = errno;
    fd.reset();
    unlink(name);
    errno = err;
    pfatal_with_name(name);
  }
  if (fd.close() != 0) {
    int err = errno;
    unlink(name);
    errno = err;
    pfatal_with_name(name);
  }
}
