/*
 * Reads the arguments once, left to right, into infiles and outfiles, where equal indexes belong
 * together. The option table feeds only the usage text; decode_command compares the strings
 * itself, so a new option needs a change in both. Help, version and a bad command line end the run
 * here, so a return from decode_command means at least one input.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag.h"
#include "i18n.h"
#include "printable.h"
#include "version.h"
#include "xalloc.h"

const ENTRYSORT_OPTION entrysort_options[] = {
    {"--help", "-h", nullptr, 0, nullptr, N_("display this help and exit")},
    {"--output", "-o", nullptr, 0, "FILE", N_("send output to FILE")},
    {"--version", nullptr, nullptr, 0, nullptr, N_("display version information and exit")},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

// The names point into argv and are not copied.
std::vector<const char *> infiles;
std::vector<const char *> outfiles;
int num_infiles;

// Help that could not be written must not end with success.
[[noreturn]] static void
exit_after_writing(FILE *f, int status)
{
  // The flush brings out a late error, such as a full disk, while the status can still change;
  // ferror catches an earlier one.
  if (fflush(f) != 0 || ferror(f)) {
    perror_with_name(f == stdout ? _("standard output") : _("standard error"));
    exit(1);
  }
  exit(status);
}

void
usage(int status)
{
  FILE *f = status == 0 ? stdout : stderr;

  fprintf(f, _("Usage: %s [OPTION]... FILE...\n"), program_name);
  fputs(_("Generate a sorted index for each TeX output FILE.\n"), f);
  fprintf(f,
          _("Usually FILE... is specified as `foo.%c%c' for a document "
            "`foo.scrv'.\n"),
          '?', '?');
  fputs(_("\nOptions:\n"), f);
  for (const ENTRYSORT_OPTION *op = entrysort_options; op->long_name; op++) {
    putc(' ', f);
    if (op->short_name)
      fprintf(f, "%s, ", op->short_name);
    fprintf(f, "%s %s", op->long_name, op->arg_name ? op->arg_name : "");
    fprintf(f, "\t%s\n", _(op->doc_string));
  }
  print_help_closing(f);
  exit_after_writing(f, status);
}

[[noreturn]] static void
print_version()
{
  printf("entrysort (Ulvar %s) %s\n", "scrivel", "5.1");
  putc('\n', stdout);
  print_version_notice(VERSION_NOTICE_YEAR);
  exit_after_writing(stdout, 0);
}

void
decode_command(int argc, char **argv)
{
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // Even a lone "-" counts as an option, so a file named -x must be given as ./-x.
    if (arg[0] == '-') {
      if (strcmp(arg, "--version") == 0)
        print_version();
      else if (strcmp(arg, "--keep") == 0 || strcmp(arg, "-k") == 0)
        continue;
      else if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0)
        usage(0);
      else if (strcmp(arg, "--output") == 0 || strcmp(arg, "-o") == 0) {
        if (i + 1 >= argc)
          usage(1);
        // Before any input, the output name has nothing to belong to.
        if (num_infiles > 0)
          outfiles[num_infiles - 1] = argv[i + 1];
        i++;
      } else {
        // The user's text, on one line with its controls made visible.
        std::string shown = printable_text(arg);
        // The search goes on at the replacement, which holds no newline, so the loop ends.
        for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at))
          shown.replace(at, 1, "^J");
        error(_("unknown option `%s'"), shown.c_str());
        usage(1);
      }
    } else {
      // The two vectors grow together, so -o can set the last input's slot: "a -o x b" leaves x
      // and nullptr.
      infiles.push_back(arg);
      outfiles.push_back(nullptr);
      num_infiles++;
    }
  }
  if (num_infiles == 0)
    usage(1);
}
