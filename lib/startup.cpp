#include "startup.h"

#include <clocale>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <unistd.h>

#include "i18n.h"
#include "xalloc.h"

namespace {

// A file or pipe opened later must never land on a closed standard
// descriptor, where a report would be written into it or keys read from it.
void
open_closed_standard_descriptors()
{
  // Without /dev/null there is nowhere safe to read or report from.
  for (int fd = 0; fd <= 2; fd++)
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
      _exit(exit_failure);
}

std::terminate_handler default_terminate;

// A container that cannot grow throws, and nothing catches it; that is the
// same exhaustion the allocators report.
[[noreturn]] void
terminate_on_exhaustion()
{
  if (std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::bad_alloc &) {
      xalloc_die();
    } catch (const std::length_error &) {
      xalloc_die();
    } catch (...) {
    }
  }
  default_terminate();
  abort();
}

}  // namespace

void
startup_program(const char *name)
{
  open_closed_standard_descriptors();
  program_name = name;
  // operator new asks this handler before it would throw.
  std::set_new_handler(xalloc_die);
  default_terminate = std::set_terminate(terminate_on_exhaustion);
  setlocale(LC_ALL, "");
  bindtextdomain(PACKAGE, LOCALEDIR);
  textdomain(PACKAGE);
}
