// The command line of entrysort.
#ifndef SCRIVEL_ENTRYSORT_OPTIONS_H
#define SCRIVEL_ENTRYSORT_OPTIONS_H

#include <vector>

// One row of the usage text's option list.
struct ENTRYSORT_OPTION {
  const char *long_name;
  const char *short_name;
  int *variable_ref;
  int variable_value;
  const char *arg_name;
  const char *doc_string;
};

// The options as the usage text lists them, ending with an empty row.
extern const ENTRYSORT_OPTION entrysort_options[];

// The input names in command-line order, each with the output name that
// "-o" gave it or nullptr; filled by decode_command.
extern std::vector<const char *> infiles;
extern std::vector<const char *> outfiles;
extern int num_infiles;

// Reads the arguments; answers --help and --version and refuses a bad
// command line with the usage text and status 1.
void decode_command(int argc, char **argv);

// Writes the usage text, on standard output for status 0, and exits.
[[noreturn]] void usage(int status);

#endif
