/*
 * Turns the argument vector into a command_line record and the run-wide settings.
 * munge_old_style_debian_options builds a new vector when it finds old three-word section options;
 * parse_command_line reads the options and then gives the remaining words to the Info file and the
 * dir file. Entry options build a list whose flags mark the parts still missing, which the
 * add_missing functions of layout.cpp fill in. Usage errors leave through suggest_asking_for_help,
 * which does not return, so the code after such a call relies on valid input.
 */
#include "options.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>
#include <vector>

#include "diag.h"
#include "i18n.h"
#include "ownership.h"
#include "printable.h"
#include "version.h"
#include "xalloc.h"

int add_entries_into_all_matching_sections = 1;
int order_new_sections_alphabetically_flag = 1;
int indent_flag = 1;
int keep_old_flag = 0;
int chicken_flag = 0;
int remove_exactly = 0;
regex_t *psecreg = nullptr;

namespace {

// Values from 256 up cannot collide with the letters that stand for the other options.
enum {
  DEBUG_OPTION = 256,
  INFODIR_OPTION,
  QUIET_OPTION,
  REMOVE_EXACTLY_OPTION,
  REGEX_OPTION,
  TEST_OPTION,
  VERSION_OPTION,
};

const struct option longopts[] = {
    {"add-once", no_argument, nullptr, '1'},
    {"align", required_argument, nullptr, 'A'},
    {"append-new-sections", no_argument, nullptr, 'a'},
    {"calign", required_argument, nullptr, 'C'},
    {"debug", no_argument, nullptr, DEBUG_OPTION},
    {"delete", no_argument, nullptr, 'r'},
    {"dir-file", required_argument, nullptr, 'd'},
    {"entry", required_argument, nullptr, 'e'},
    {"name", required_argument, nullptr, 't'},
    {"menuentry", required_argument, nullptr, 't'},
    {"description", required_argument, nullptr, 'c'},
    {"help", no_argument, nullptr, 'h'},
    {"no-indent", no_argument, nullptr, 'I'},
    {"infodir", required_argument, nullptr, INFODIR_OPTION},
    {"info-dir", required_argument, nullptr, INFODIR_OPTION},
    {"info-file", required_argument, nullptr, 'i'},
    {"item", required_argument, nullptr, 'e'},
    {"keep-old", no_argument, nullptr, 'k'},
    {"maxwidth", required_argument, nullptr, 'W'},
    {"max-width", required_argument, nullptr, 'W'},
    {"quiet", no_argument, nullptr, QUIET_OPTION},
    {"remove", no_argument, nullptr, 'r'},
    {"remove-exactly", no_argument, nullptr, REMOVE_EXACTLY_OPTION},
    {"section", required_argument, nullptr, 's'},
    {"regex", required_argument, nullptr, REGEX_OPTION},
    {"silent", no_argument, nullptr, QUIET_OPTION},
    {"test", no_argument, nullptr, TEST_OPTION},
    {"dry-run", no_argument, nullptr, TEST_OPTION},
    {"version", no_argument, nullptr, VERSION_OPTION},
    {nullptr, 0, nullptr, 0},
};

// A column: an unsigned number in C notation, wholly numeric, whose low 32
// bits stored as an int must be positive.
int
parse_column(const char *arg)
{
  // strtoull itself would accept leading blanks and a sign, and would turn "-5" into a huge
  // number, so the first character has to be a digit.
  if (!(arg[0] >= '0' && arg[0] <= '9'))
    suggest_asking_for_help();
  errno = 0;
  char *end;
  // Base 0 reads "0x20" as 32 and "010" as 8.
  unsigned long long value = strtoull(arg, &end, 0);
  if (errno || *end)
    suggest_asking_for_help();
  // Keeping the low 32 bits turns 4294967297 into 1, which passes; 4294967296 becomes 0 and
  // 2147483648 becomes negative, and both are refused.
  int column = static_cast<int>(static_cast<uint32_t>(value));
  if (column <= 0)
    suggest_asking_for_help();
  return column;
}

void
set_dirfile(command_line *cl, const std::string &name)
{
  // Both --dir-file and --info-dir come through here, so giving one twice, or the two together,
  // ends the run.
  if (cl->have_dirfile) {
    fputs(printable_format(_("%s: already have dir file: %s\n"), progname, cl->dirfile.c_str())
              .c_str(),
          stderr);
    suggest_asking_for_help();
  }
  cl->dirfile = name;
  cl->have_dirfile = true;
}

// Puts the new entry at the head of the list, where add_description_option finds it as the entry
// of the latest option.
spec_entry *
new_entry(command_line *cl)
{
  spec_entry *e = new spec_entry;
  e->next = cl->entries_to_add;
  cl->entries_to_add = e;
  cl->n_entries_to_add++;
  return e;
}

void
add_entry_option(command_line *cl, const char *text)
{
  spec_entry *e = new_entry(cl);
  e->text = text;
  if (e->text.empty() || e->text.back() != '\n')
    e->text += '\n';
}

// "--name=ls" gives "* ls: (). ", where the empty parentheses are the marker that
// add_missing_basenames searches for. A text that starts with '*' is kept as a whole menu item and
// needs no base name. Either way the text ends in a blank, so the description can follow directly.
void
add_name_option(command_line *cl, const char *text)
{
  spec_entry *e = new_entry(cl);
  if (text[0] != '*') {
    e->text = std::string("* ") + text + ": (). ";
    e->missing_basename = 1;
  } else {
    e->text = std::string(text) + " ";
  }
  e->missing_description = 1;
}

// Completes the newest entry, whichever option made it: after "--name=ls", "--description=List"
// gives "* ls: (). List" and a newline. With no entry yet it starts one whose name is still
// missing; its leading blank will part the description from the name put before it.
void
add_description_option(command_line *cl, const char *text)
{
  spec_entry *e = cl->entries_to_add;
  bool had_text = e != nullptr;
  if (!e) {
    e = new_entry(cl);
    e->missing_name = 1;
    e->missing_basename = 1;
  }
  e->missing_description = 0;
  if (had_text) {
    // Text that is already complete ends in a newline, which has to go for the description to
    // continue on the same line.
    size_t nl = e->text.rfind('\n');
    if (nl != std::string::npos)
      e->text.erase(nl);
  } else {
    e->text = " ";
  }
  size_t length = strlen(text);
  e->text += text;
  if (length == 0 || text[length - 1] != '\n')
    e->text += '\n';
}

void
add_regex_option(const char *pattern)
{
  if (psecreg) {
    warning(_("Extra regular expression specified, ignoring `%s'"), pattern);
    return;
  }
  regex_t *re = new regex_t;
  // Only whether a title matches is wanted, so no match positions are kept, and case is ignored.
  int err = regcomp(re, pattern, REG_ICASE | REG_NOSUB);
  if (err) {
    char text[512];
    regerror(err, re, text, sizeof text);
    fatal(_("Error in regular expression `%s': %s"), pattern, text);
  }
  psecreg = re;
}

void
print_version()
{
  printf("dirkeeper (Ulvar %s) %s\n", "scrivel", "5.1");
  putchar('\n');
  print_version_notice(VERSION_NOTICE_YEAR);
}

bool
can_open(const char *name)
{
  return unique_fd(open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY)).valid();
}

}  // namespace

// For example, "--section ^Ed Editors" becomes "--regex=^Ed --section=Editors --add-once". On a
// return of 1 the caller gets a newly allocated vector of copied strings that ends in a null
// pointer. On 0 or -1 the copies are freed and the output arguments are left untouched.
int
munge_old_style_debian_options(int argc, char **argv, int *new_argc, char ***new_argv)
{
  std::vector<char *> args;
  bool rewritten = false;
  int i = 0;
  while (i < argc) {
    if (strcmp(argv[i], "--section") != 0) {
      args.push_back(xstrdup(argv[i++]));
      continue;
    }
    if (i + 2 >= argc) {
      for (char *arg : args)
        free(arg);
      return -1;
    }
    const char *regex = argv[i + 1], *title = argv[i + 2];
    // A third word that looks like an option, or names a file that can be opened, shows that this
    // --section took one argument only. Everything from here on is then copied as it stands, later
    // --section words included; triples rewritten earlier stay rewritten.
    if (title[0] == '-' || can_open(title)) {
      while (i < argc)
        args.push_back(xstrdup(argv[i++]));
      break;
    }
    args.push_back(concat("--regex=", regex, ""));
    args.push_back(concat("--section=", title, ""));
    args.push_back(xstrdup("--add-once"));
    rewritten = true;
    i += 3;
  }
  if (!rewritten) {
    for (char *arg : args)
      free(arg);
    return 0;
  }
  char **vector = static_cast<char **>(xmalloc((args.size() + 1) * sizeof(char *)));
  for (size_t k = 0; k < args.size(); k++)
    vector[k] = args[k];
  vector[args.size()] = nullptr;
  *new_argc = static_cast<int>(args.size());
  *new_argv = vector;
  return 1;
}

void
suggest_asking_for_help()
{
  fprintf(stderr, _("\tTry `%s --help' for a complete list of options.\n"), progname);
  exit(EXIT_FAILURE);
}

void
parse_command_line(int argc, char **argv, command_line *cl)
{
  int c;
  while ((c = printable_getopt_long(argc, argv, "i:d:e:s:t:E:c:C:W:A:hHrk1Ia", longopts,
                                    nullptr)) != -1) {
    switch (c) {
    case '1':
      add_entries_into_all_matching_sections = 0;
      break;
    case 'A':
      cl->align = parse_column(optarg);
      break;
    case 'a':
      order_new_sections_alphabetically_flag = 0;
      break;
    case 'C':
      cl->calign = parse_column(optarg);
      break;
    case DEBUG_OPTION:
      cl->debug_flag = 1;
      break;
    case 'r':
      cl->delete_flag = 1;
      break;
    case 'd':
      set_dirfile(cl, optarg);
      break;
    case 'e':
      add_entry_option(cl, optarg);
      break;
    case 't':
      add_name_option(cl, optarg);
      break;
    case 'c':
      add_description_option(cl, optarg);
      break;
    case 'h':
    case 'H':
      print_help();
      exit(EXIT_SUCCESS);
    case 'I':
      indent_flag = 0;
      break;
    case INFODIR_OPTION:
      set_dirfile(cl, std::string(optarg) + "/dir");
      break;
    case 'i':
      if (cl->infile) {
        fprintf(stderr, _("%s: Specify the Info file only once.\n"), progname);
        suggest_asking_for_help();
      }
      // Points into ARGV without a copy, so the vector has to outlive the record.
      cl->infile = optarg;
      break;
    case 'k':
      keep_old_flag = 1;
      break;
    case 'W':
      cl->maxwidth = parse_column(optarg);
      break;
    case QUIET_OPTION:
      cl->quiet_flag = 1;
      break;
    // Implies --delete, so the option works on its own.
    case REMOVE_EXACTLY_OPTION:
      cl->delete_flag = 1;
      remove_exactly = 1;
      break;
    case 's': {
      spec_section *s = new spec_section;
      s->name = optarg;
      s->next = cl->input_sections;
      cl->input_sections = s;
      break;
    }
    case REGEX_OPTION:
      add_regex_option(optarg);
      break;
    case TEST_OPTION:
      chicken_flag = 1;
      break;
    case VERSION_OPTION:
      print_version();
      exit(EXIT_SUCCESS);
    default:
      // -E and every option the parser does not know.
      suggest_asking_for_help();
    }
  }

  // The words left over fill whatever the options did not set: with "--info-file=a.info dir", the
  // word "dir" is taken as the dir file.
  for (int i = optind; i < argc; i++) {
    if (!cl->infile)
      cl->infile = argv[i];
    else if (!cl->have_dirfile) {
      cl->dirfile = argv[i];
      cl->have_dirfile = true;
    } else
      error(_("excess command line argument `%s'"), argv[i]);
  }
}
