// The command line of dirkeeper: old-style argument rewriting, the
// options, and the settings they change.
#ifndef SCRIVEL_DIRKEEPER_OPTIONS_H
#define SCRIVEL_DIRKEEPER_OPTIONS_H

#include <regex.h>
#include <string>

#include "file.h"

// Settings of the whole run, all set only by parse_command_line.
extern int add_entries_into_all_matching_sections;  // cleared by --add-once
extern int order_new_sections_alphabetically_flag;  // --append-new-sections
extern int indent_flag;                             // --no-indent
extern int keep_old_flag;                           // --keep-old
extern int chicken_flag;                            // --test, --dry-run
extern int remove_exactly;                          // --remove-exactly
extern regex_t *psecreg;                            // the first --regex

// What the command line gives main; -1 marks a column not given.
struct command_line {
  const char *infile = nullptr;
  std::string dirfile;
  bool have_dirfile = false;
  int calign = -1, align = -1, maxwidth = -1;
  int delete_flag = 0, quiet_flag = 0, debug_flag = 0;
  spec_section *input_sections = nullptr;
  spec_entry *entries_to_add = nullptr;
  int n_entries_to_add = 0;
};

// Rewrites the old triple "--section R T" as "--regex=R --section=T
// --add-once"; 1 with a new vector, 0 when nothing changed, -1 when a
// "--section" lacks its two arguments.
int munge_old_style_debian_options(int argc, char **argv, int *new_argc, char ***new_argv);

// Parses the options and the remaining arguments; usage errors, --help
// and --version end the program.
void parse_command_line(int argc, char **argv, command_line *cl);

[[noreturn]] void suggest_asking_for_help();
void print_help();

#endif
