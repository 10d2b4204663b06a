// keymint: compiles a user's key bindings and variable settings into the
// binary key file that info loads when a session starts.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <getopt.h>
#include <string>

#include "compile.h"
#include "diag.h"
#include "i18n.h"
#include "output.h"
#include "printable.h"
#include "sect.h"
#include "startup.h"
#include "version.h"
#include "xalloc.h"

namespace {

enum {
  OPT_HELP = 256,
  OPT_VERSION
};

const struct option long_options[] = {
    {"output", required_argument, nullptr, 'o'},
    {"help", no_argument, nullptr, OPT_HELP},
    {"version", no_argument, nullptr, OPT_VERSION},
    {nullptr, 0, nullptr, 0},
};

std::string
mkpath(const char *dir, const char *name)
{
  return std::string(dir) + "/" + name;
}

// Ends a run that only printed text; text that could not be written is a
// failure, not a successful run.
[[noreturn]] void
exit_after_printing()
{
  if (fflush(stdout) != 0 || ferror(stdout)) {
    error_message(errno ? errno : EIO, "%s", _("standard output"));
    exit(1);
  }
  exit(0);
}

[[noreturn]] void
short_help()
{
  printf(_("Usage: %s [OPTION]... [INPUT-FILE]\n"
           "\n"
           "Compile keymint source file to keymint file.  Reads INPUT-FILE (default\n"
           "$HOME/.keymint) and writes compiled key file to (by default) $HOME/.info.\n"
           "\n"
           "Options:\n"
           "  --output FILE        output to FILE instead of $HOME/.info\n"
           "  --help               display this help and exit.\n"
           "  --version            display version information and exit.\n"),
         program_name);
  print_help_closing(stdout);
  exit_after_printing();
}

[[noreturn]] void
show_version()
{
  printf("%s (Ulvar %s) %s\n", "keymint", PACKAGE, VERSION);
  putchar('\n');
  print_version_notice("2013");
  exit_after_printing();
}

}  // namespace

int
main(int argc, char **argv)
{
  startup_program("keymint");

  const char *output_filename = nullptr;
  bool want_help = false, want_version = false;
  int opt;
  while ((opt = printable_getopt_long(argc, argv, "o:", long_options, nullptr)) != -1) {
    switch (opt) {
    case 'o':
      output_filename = optarg;
      break;
    case OPT_HELP:
      want_help = true;
      break;
    case OPT_VERSION:
      want_version = true;
      break;
    default:
      suggest_help();
      return 1;
    }
  }
  if (want_version)
    show_version();
  if (want_help)
    short_help();

  if (argc - optind > 1) {
    error_message(0, _("incorrect number of arguments"));
    suggest_help();
    return 1;
  }

  // Without HOME the default files have no directory to live in; an empty
  // one would put them at the top of the file system.
  const char *home = getenv("HOME");
  const bool home_empty = home && !*home;
  if (home_empty)
    home = nullptr;
  std::string input_filename, default_output;
  if (optind < argc)
    input_filename = argv[optind];
  else if (home)
    input_filename = mkpath(home, ".keymint");
  else {
    error_message(0, "%s",
                  home_empty ? _("HOME is empty: name the input file on the command line")
                             : _("HOME is not set: name the input file on the command line"));
    return 1;
  }
  if (!output_filename) {
    if (!home) {
      error_message(0, "%s",
                    home_empty ? _("HOME is empty: name the output file with --output")
                               : _("HOME is not set: name the output file with --output"));
      return 1;
    }
    default_output = mkpath(home, ".info");
    output_filename = default_output.c_str();
  }

  FILE *inf = fopen(input_filename.c_str(), "r");
  if (!inf) {
    error_message(errno, _("cannot open input file `%s'"), input_filename.c_str());
    return 1;
  }

  struct sect sections[3];
  int compiled = compile(inf, input_filename.c_str(), sections);
  // A source that cannot be read to its end must not pass for a short one.
  int read_error = ferror(inf) ? errno : 0;
  fclose(inf);
  if (!compiled)
    return 1;
  if (read_error) {
    error_message(read_error, _("error reading input file `%s'"), input_filename.c_str());
    return 1;
  }

  if (!save_keymint_file(output_filename, sections))
    return 1;
  return 0;
}
