// The reader's main: reads the command line and the environment, then hands
// the run to exactly one mode (version, usage, apropos, where, batch output
// or one of the interactive sessions).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <string>
#include <unistd.h>

#include "commands/apropos.h"
#include "commands/footnotes.h"
#include "commands/indices.h"
#include "commands/menupath.h"
#include "dump.h"
#include "i18n.h"
#include "keys/keymap.h"
#include "mbstring.h"
#include "options.h"
#include "pathname.h"
#include "printable.h"
#include "screen/display.h"
#include "screen/message.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "session/report.h"
#include "session/session.h"
#include "startup.h"
#include "store/diag.h"
#include "store/escapes.h"
#include "store/files.h"
#include "store/infopath.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "terminated-array.h"
#include "version.h"
#include "xalloc.h"

namespace {

// Values of the options that have no short form and are not flags.
enum {
  DRIBBLE_OPTION = 2,
  INDEX_SEARCH_OPTION,
  RESTORE_OPTION,
};

const struct option long_options[] = {
    {"apropos", required_argument, nullptr, 'k'},
    {"directory", required_argument, nullptr, 'd'},
    {"dribble", required_argument, nullptr, DRIBBLE_OPTION},
    {"file", required_argument, nullptr, 'f'},
    {"help", no_argument, nullptr, 'h'},
    {"index-search", required_argument, nullptr, INDEX_SEARCH_OPTION},
    {"location", no_argument, nullptr, 'w'},
    {"node", required_argument, nullptr, 'n'},
    {"output", required_argument, nullptr, 'o'},
    {"raw-escapes", no_argument, nullptr, 'R'},
    {"no-raw-escapes", no_argument, &raw_escapes_p, 0},
    {"show-malformed-multibytes", no_argument, &show_malformed_multibyte_p, 1},
    {"no-show-malformed-multibytes", no_argument, &show_malformed_multibyte_p, 0},
    {"restore", required_argument, nullptr, RESTORE_OPTION},
    {"show-options", no_argument, nullptr, 'O'},
    {"strict-node-location", no_argument, &strict_node_location_p, 1},
    {"subnodes", no_argument, nullptr, 's'},
    {"usage", no_argument, nullptr, 'O'},
    {"version", no_argument, &print_version_p, 1},
    {"vi-keys", no_argument, &vi_keys_p, 1},
    {"where", no_argument, nullptr, 'w'},
    {nullptr, 0, nullptr, 0},
};

const char short_options[] = "k:d:n:f:ho:ORws";

// A later option of the same kind replaces the earlier copy.
void
replace_string(char **slot, const char *value)
{
  free(*slot);
  *slot = xstrdup(value);
}

void
add_user_nodename(char *name)
{
  append_terminated(user_nodenames, user_nodenames_index, user_nodenames_slots, name, 10);
}

[[noreturn]] void
try_help()
{
  fputs(_("Try --help for more information.\n"), stderr);
  exit(1);
}

// Options take effect in command-line order; returns the index of the
// first menu-item argument.
int
parse_options(int argc, char **argv)
{
  int c;
  while ((c = printable_getopt_long(argc, argv, short_options, long_options, nullptr)) != -1) {
    switch (c) {
    case 0:  // a flag option, already stored
      break;
    case 'k':
      apropos_p = 1;
      replace_string(&apropos_search_string, optarg);
      break;
    case 'd':
      info_add_path(optarg, PATH_PREPEND);
      break;
    case DRIBBLE_OPTION:
      close_dribble_file();
      open_dribble_file(optarg);
      break;
    case 'f':
      replace_string(&user_filename, optarg);
      break;
    case 'h':
      print_help_p = 1;
      break;
    case INDEX_SEARCH_OPTION:
      index_search_p = 1;
      replace_string(&index_search_string, optarg);
      break;
    case 'n':
      add_user_nodename(optarg);
      break;
    case 'o':
      replace_string(&user_output_filename, optarg);
      break;
    case 'R':
      raw_escapes_p = 1;
      break;
    case RESTORE_OPTION:
      info_set_input_from_file(optarg);
      break;
    case 'O':
      goto_invocation_p = 1;
      break;
    case 's':
      dump_subnodes = 1;
      break;
    case 'w':
      print_where_p = 1;
      break;
    default:  // printable_getopt_long has already said what was wrong
      try_help();
    }
  }
  return optind;
}

// A pipe or a file as standard output gets the node and its menu subtree.
void
choose_batch_for_non_terminal()
{
  if (!user_output_filename && !isatty(fileno(stdout))) {
    user_output_filename = xstrdup("-");
    dump_subnodes = 1;
  }
}

// Ends a run that only printed text; text that could not be written is a
// failure, not a successful run.
[[noreturn]] void
exit_after_printing()
{
  if (fflush(stdout) != 0 || ferror(stdout)) {
    int err = errno ? errno : EIO;
    info_error("%s: %s", _("standard output"), strerror(err));
    exit(1);
  }
  exit(0);
}

[[noreturn]] void
print_version()
{
  printf("info (Ulvar %s) %s\n", PACKAGE, VERSION);
  puts("");
  print_version_notice(VERSION_NOTICE_YEAR);
  exit_after_printing();
}

// Lists the index matches of --apropos across all documents; status 0
// whether or not anything was found.
[[noreturn]] void
run_apropos()
{
  info_apropos(apropos_search_string);
  exit_after_printing();
}

// Without any dir file, a menu path starts from a node without a menu, so
// that its first name may still be a document or a manual page; null when
// that name is neither.
NODE *
node_without_dir(char **arguments, NODE **error_node)
{
  static char empty[] = "";
  NODE *stand_in = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  stand_in->nodename = empty;
  stand_in->contents = empty;
  NODE *node = info_follow_menus(stand_in, arguments, error_node);
  if (node != stand_in)
    return node;
  info_free_node(stand_in);
  if (*error_node) {
    // A message node owns its text.
    free((*error_node)->contents);
    info_free_node(*error_node);
  }
  *error_node = nullptr;
  return nullptr;
}

// The first node, from --file (else the dir node) and the first --node
// (else "Top"); a missing one ends the run with status 1.  Without a dir
// file the menu arguments are followed here, and *followed says so.
NODE *
get_initial_node(char **arguments, bool *followed, NODE **error_node)
{
  const char *nodename = user_nodenames_index > 0 ? user_nodenames[0] : nullptr;
  NODE *node = info_get_node(user_filename, nodename, NODE_SCAN_VERBATIM);
  if (node)
    return node;
  if (!user_filename && !nodename && arguments[0] && info_recent_file_error) {
    // The reason is kept: following the path overwrites it.
    std::string reason = info_recent_file_error;
    if ((node = node_without_dir(arguments, error_node))) {
      *followed = true;
      return node;
    }
    info_error("%s", reason.c_str());
    exit(1);
  }
  if (info_recent_file_error)
    info_error("%s", info_recent_file_error);
  else
    info_error(msg_cant_find_node, nodename ? nodename : "Top");
  exit(1);
}

// The path --where prints names a file of the search path, which may hold
// any byte: it goes out as it is, for scripts to use, unless a terminal
// would act on some of it.
void
print_path(const char *path)
{
  printf("%s\n", printable_text(path, true).c_str());
}

// Several --node options: the nodes are all located, all written or each
// shown in a window of its own.
[[noreturn]] void
run_multiple_nodes(NODE *node)
{
  info_free_node(node);
  if (print_where_p) {
    print_path(user_filename ? user_filename : "unknown?!");
    exit(0);
  }
  if (user_output_filename)
    exit(dump_nodes_to_file(user_filename, user_nodenames, user_output_filename, dump_subnodes));
  begin_multiple_window_info_session(user_filename, user_nodenames);
  exit(0);
}

// With --show-options, "info" as the first menu item means this reader's
// own manual.
void
name_viewer_manual(char **arguments)
{
  static char viewer_manual[] = "viewerdoc";
  if (arguments[0] && mbscasecmp(arguments[0], "info") == 0)
    arguments[0] = viewer_manual;
}

// Prints for --where the file that holds node, status 0, or nothing and
// status 1 when there is none to print.
[[noreturn]] void
print_where(NODE *node)
{
  if (node->parent) {
    print_path(node->parent);
    exit(0);
  }
  if (node->filename && !is_dir_name(filename_non_directory(node->filename))) {
    print_path(node->filename);
    exit(0);
  }
  exit(1);
}

// Writes node as batch output, or shows the message of error_node and
// writes nothing; status 1 only when the output could not be written.
[[noreturn]] void
write_output(NODE *node, NODE *error_node)
{
  if (error_node) {
    show_error_node(error_node);
    exit(0);
  }
  exit(dump_node_to_file(node, user_output_filename, dump_subnodes));
}

// An interactive session that opens with the message of error_node.
[[noreturn]] void
run_session_with_error(NODE *node, NODE *error_node)
{
  initialize_info_session(node, 1);
  show_error_node(error_node);
  info_session();
  exit(0);
}

// Shows in window the deepest invocation node of program below node.  The
// descent frees the nodes it leaves, so it starts from a record of its own
// while the window keeps showing node.
void
show_options_node(WINDOW *window, NODE *node, const char *program)
{
  NODE *start = static_cast<NODE *>(xmemdup(node, sizeof *node));
  // A manual page's record owns its name.
  if ((node->flags & NF_MANPAGE) && node->nodename)
    start->nodename = xstrdup(node->nodename);
  NODE *found = info_intuit_options_node_of(start, program);
  if (found == start) {
    info_free_node(start);
    found = node;
  }
  info_set_node_of_window(1, window, found);
  if (!info_error_was_printed)
    window_clear_echo_area();
}

// A session that starts at an index entry (--index-search) or at a
// program's options node (--show-options, also with an output file).  With
// an output file the terminal is left alone and reports go to standard
// error, so that nothing but the node reaches the output.
[[noreturn]] void
run_index_or_options_session(NODE *node, char **arguments)
{
  int status = 0;
  bool to_output = user_output_filename != nullptr;
  initialize_info_session(node, 0);

  // The terminal still shows the shell's screen while the entry is looked
  // for: reports go to standard error meanwhile and notices are not drawn.
  session_report_in_echo_area(false);
  if (index_search_p && !goto_invocation_p && !index_entry_exists(windows, index_search_string)) {
    fprintf(stderr, _("no index entries found for `%s'\n"),
            printable_text(index_search_string).c_str());
    close_dribble_file();
    exit(1);
  }
  session_report_in_echo_area(true);

  if (to_output) {
    display_inhibited = 1;
  } else {
    terminal_prep_terminal();
    terminal_clear_screen();
  }
  info_last_executed_command = nullptr;

  if (index_search_p) {
    do_info_index_search(windows, 0, index_search_string);
  } else {
    char *program;
    int count = 0;
    while (arguments[count])
      count++;
    if (count > 0)
      program = xstrdup(arguments[count - 1]);
    else if (user_filename)
      program = program_name_from_file_name(user_filename);
    else
      program = xstrdup("");
    show_options_node(windows, node, program);
    free(program);
  }

  if (to_output) {
    status = dump_node_to_file(windows->node, user_output_filename, dump_subnodes);
    close_dribble_file();
  } else {
    info_read_and_dispatch();
    info_end_session();
  }
  exit(status);
}

// The ordinary interactive session.
[[noreturn]] void
run_session(NODE *node)
{
  begin_info_session(node);
  exit(0);
}

}  // namespace

// Prints the usage text on standard output and ends the run with status 0,
// or 1 when the text could not be written.
[[noreturn]] static void
info_short_help()
{
  printf(_("Usage: %s [OPTION]... [MENU-ITEM...]\n\n"
           "Read documentation in Info format.\n"),
         program_name);
  puts("");
  puts(_("Options:\n"
         "  -k, --apropos=STRING         look up STRING in all indices of all manuals.\n"
         "  -d, --directory=DIR          add DIR to INFOPATH.\n"
         "      --dribble=FILENAME       remember user keystrokes in FILENAME.\n"
         "  -f, --file=FILENAME          specify Info file to visit."));
  puts(_("  -h, --help                   display this help and exit.\n"
         "      --index-search=STRING    go to node pointed by index entry STRING.\n"
         "  -n, --node=NODENAME          specify nodes in first visited Info file.\n"
         "  -o, --output=FILENAME        output selected nodes to FILENAME."));
  puts(_("  -R, --raw-escapes            output \"raw\" ANSI escapes (default).\n"
         "      --no-raw-escapes         output escapes as literal text.\n"
         "      --restore=FILENAME       read initial keystrokes from FILENAME.\n"
         "  -O, --show-options, --usage  go to command-line options node."));
  puts(_("      --strict-node-location   (for debugging) use Info file pointers as-is."));
  puts(_("      --subnodes               recursively output menu items."));
  puts(_("      --vi-keys                use vi-like and less-like key bindings."));
  puts(_("      --version                display version information and exit."));
  puts(_("  -w, --where, --location      print physical location of Info file."));
  puts(_("\nThe first non-option argument, if present, is the menu entry to start from;\n"
         "it is searched for in all `dir' files along INFOPATH.\n"
         "If it is not present, info merges all `dir' files and shows the result.\n"
         "Any remaining arguments are treated as the names of menu\n"
         "items relative to the initial node visited."));
  puts(_("\nFor a summary of key bindings, type h within Info."));
  puts(_("\nExamples:\n"
         "  info                       show top-level dir menu\n"
         "  info info                  show the general manual for Info readers\n"
         "  info viewerdoc             show the manual specific to this Info program\n"
         "  info quillon                 start at quillon node from top-level dir\n"
         "  info quillon buffers         start at buffers node within quillon manual\n"
         "  info --show-options quillon  start at node with quillon' command line options\n"
         "  info --subnodes -o out.txt quillon  dump entire manual to out.txt\n"
         "  info -f ./foo.info         show file ./foo.info, not searching dir"));
  print_help_closing(stdout);
  exit_after_printing();
}

// Sets up messages, reads the options and answers --version and --help;
// each mode after them either ends the run or passes it on to the next.
int
main(int argc, char **argv)
{
  startup_program("info");
  init_messages();
  // The layers below the commands reach them only through what is
  // installed here.
  node_shown_notifier = footnotes_follow_node;
  // Exhaustion ends a session with the terminal as the session found it.
  xalloc_die_notifier = [] { terminal_unprep_from_signal(1); };
  char **arguments = argv + parse_options(argc, argv);
  choose_batch_for_non_terminal();

  if (print_version_p)
    print_version();
  if (print_help_p)
    info_short_help();

  // --directory options, when any were given, form the path alone.
  if (!infopath)
    info_add_environment_path(getenv("INFOPATH"));
  if (user_filename)
    add_file_directory_to_path(user_filename);

  if (apropos_p)
    run_apropos();

  if (goto_invocation_p)
    name_viewer_manual(arguments);
  bool followed = false;
  NODE *error_node = nullptr;
  NODE *node = get_initial_node(arguments, &followed, &error_node);
  if (user_nodenames_index > 1)
    run_multiple_nodes(node);

  // error_node becomes a message node when a menu item led nowhere.
  if (!followed)
    node = info_follow_menus(node, arguments, &error_node);

  if (print_where_p)
    print_where(node);
  if (user_output_filename && (!goto_invocation_p || error_node))
    write_output(node, error_node);

  if (error_node)
    run_session_with_error(node, error_node);
  if (index_search_p || goto_invocation_p)
    run_index_or_options_session(node, arguments);
  run_session(node);
}
