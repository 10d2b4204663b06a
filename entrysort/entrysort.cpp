// entrysort: sorts raw index files into formatted index files.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "diag.h"
#include "i18n.h"
#include "openfile.h"
#include "options.h"
#include "ownership.h"
#include "parse.h"
#include "pathname.h"
#include "sortfile.h"
#include "startup.h"
#include "xalloc.h"

// The size of FILE, which must be a regular file: a FIFO or a device is
// refused at once rather than waited on.  Failure is fatal.
static off_t
input_size(const char *file)
{
  struct stat st;
  int error = 0;
  if (!open_regular(file, &st, &error).valid()) {
    if (error != NOT_REGULAR_FILE) {
      errno = error;
      pfatal_with_name(file);
    }
    fatal("%s: %s", file, open_regular_error_text(error));
  }
  return st.st_size;
}

// The output name of input I: the one given with -o, else the input's
// name followed by "s".
static std::string
output_name_of(int i)
{
  return outfiles[i] ? outfiles[i] : std::string(infiles[i]) + "s";
}

// Whether the names A and B are one file: the same file when both exist,
// the same name in the same directory when neither exists yet.
static bool
same_file(const std::string &a, const std::string &b)
{
  struct stat st_a, st_b;
  bool has_a = stat(a.c_str(), &st_a) == 0, has_b = stat(b.c_str(), &st_b) == 0;
  if (has_a != has_b)
    return false;
  if (has_a)
    return st_a.st_dev == st_b.st_dev && st_a.st_ino == st_b.st_ino;
  if (a.substr(a.rfind('/') + 1) != b.substr(b.rfind('/') + 1))
    return false;
  return stat(directory_of(a).c_str(), &st_a) == 0 && stat(directory_of(b).c_str(), &st_b) == 0 &&
         st_a.st_dev == st_b.st_dev && st_a.st_ino == st_b.st_ino;
}

// An output that is another input of the run would replace that raw index
// before it is read, or after, or be read itself as one; so such a run
// writes nothing at all.
static void
refuse_output_over_input()
{
  for (int i = 0; i < num_infiles; i++) {
    std::string out = output_name_of(i);
    struct stat out_st;
    // Only a regular file loses its text; a device or a pipe may be both.
    if (stat(out.c_str(), &out_st) == 0 && !S_ISREG(out_st.st_mode))
      continue;
    for (int j = 0; j < num_infiles; j++)
      if (j != i && same_file(out, infiles[j]))
        fatal(_("output %s would overwrite the input file %s"), out.c_str(), infiles[j]);
  }
}

int
main(int argc, char **argv)
{
  startup_program("entrysort");

  decode_command(argc, argv);
  refuse_output_over_input();

  for (int i = 0; i < num_infiles; i++) {
    const char *file = infiles[i];
    off_t size = input_size(file);

    char *default_out = nullptr;
    const char *outfile = outfiles[i];
    if (!outfile)
      outfile = default_out = concat3(file, "s", "");

    need_initials = 0;
    first_initial = 0;

    if (size > INT_MAX) {
      fatal("%s: file too large", file);
    }
    sort_in_core(file, static_cast<int>(size), outfile);
    free(default_out);
  }
  return 0;
}
