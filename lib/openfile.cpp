#include "openfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include "i18n.h"

unique_fd
open_regular(const char *name, struct stat *st, int *error)
{
  // A FIFO would wait for a writer in open, and a terminal would become the
  // controlling one.
  unique_fd fd(open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid() || fstat(fd.get(), st) != 0)
    *error = errno;
  else if (S_ISDIR(st->st_mode))
    *error = EISDIR;
  else if (!S_ISREG(st->st_mode))
    *error = NOT_REGULAR_FILE;
  else if (fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK) != 0)
    *error = errno;
  else
    return fd;
  return unique_fd();
}

const char *
open_regular_error_text(int error)
{
  return error == NOT_REGULAR_FILE ? _("not a regular file") : strerror(error);
}
