// The option state of the reader's command line, kept in the reader's
// library so that every module and the unit tests can link against it.
#include "info.h"

#include <cstdlib>
#include <cstring>

#include "store/filesys.h"
#include "xalloc.h"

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
int raw_escapes_p = 1;
int strict_node_location_p = 0;

void
add_file_directory_to_path(char *filename)
{
  char *directory = xstrdup(filename);
  char *slash = strrchr(directory, '/');
  if (slash) {
    *slash = '\0';
    info_add_path(directory, PATH_PREPEND);
  }
  free(directory);
}
