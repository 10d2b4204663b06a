// The option state of the reader's command line, kept in the reader's
// library so that every module and the unit tests can link against it.
#include "options.h"

char *user_filename = nullptr;
char **user_nodenames = nullptr;
int user_nodenames_index = 0;
int user_nodenames_slots = 0;
char *user_output_filename = nullptr;
int apropos_p = 0;
char *apropos_search_string = nullptr;
int index_search_p = 0;
char *index_search_string = nullptr;
int goto_invocation_p = 0;
int print_where_p = 0;
int print_help_p = 0;
int print_version_p = 0;
int dump_subnodes = 0;
