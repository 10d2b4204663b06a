// Batch output: nodes written as they stand in the document, optionally
// with every node their menus lead to, and the print-node command.
#include "dump.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "commands/pointers.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "ownership.h"
#include "pathname.h"
#include "screen/window.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "store/search.h"
#include "terminated-array.h"
#include "xalloc.h"

// False when the write failed.
static bool write_node_to_stream(NODE *node, FILE *stream);

namespace {

// The names written so far in this run, as own copies; the set beside the
// list answers "written already?" at the same cost for every node.
char **dumped_already = nullptr;
int dumped_already_index = 0;
int dumped_already_slots = 0;
std::unordered_set<std::string> &
dumped_names()
{
  static auto *names = new std::unordered_set<std::string>;
  return *names;
}

// errno of the last failed write, for the report.
int write_errno = 0;

void
remember_dumped(const char *name)
{
  append_terminated(dumped_already, dumped_already_index, dumped_already_slots, xstrdup(name), 50);
  dumped_names().insert(name);
}

void
report_writing(const char *format, NODE *node)
{
  info_error(format, node_printed_rep(node).c_str());
}

// Writes one node unless it was written already and hands back the menu to
// follow, if any; false when the write failed.
bool
dump_one_node(const char *filename, const char *nodename, FILE *stream, int dump_subnodes,
              REFERENCE ***menu)
{
  *menu = nullptr;
  NODE *node = info_get_node(filename, nodename, NODE_SCAN_VERBATIM);
  if (!node) {
    const char *name = nodename ? nodename : "Top";
    if (info_recent_file_error)
      info_error("%s", info_recent_file_error);
    else if (filename && name[0] != '(')
      info_error(msg_cant_file_node, filename_non_directory(filename), name);
    else
      info_error(msg_cant_find_node, name);
    return true;
  }

  if (dumped_names().count(node->nodename)) {
    info_free_node(node);
    return true;
  }
  remember_dumped(node->nodename);
  // Translated once: a catalogue lookup per node would cost more than the node.
  static const char *const writing = _("Writing node %s...");
  report_writing(writing, node);
  bool ok = write_node_to_stream(node, stream);

  if (ok && dump_subnodes && string_in_line("Index", node->nodename) == -1)
    *menu = info_menu_of_node(node);
  info_free_node(node);
  return ok;
}

// Opens the output, "-" meaning standard output; null when it cannot be.
FILE *
open_output(const char *output_filename)
{
  if (strcmp(output_filename, "-") == 0)
    return stdout;
  FILE *stream = fopen(output_filename, "w");
  if (!stream)
    info_error(_("Could not create output file `%s'."), output_filename);
  else
    // A whole manual goes through this stream; small blocks cost a call each.
    setvbuf(stream, nullptr, _IOFBF, 1 << 16);
  return stream;
}

// Closes the output and reports how the run ended.
int
close_output(FILE *stream, const char *output_filename, bool ok)
{
  if (stream == stdout) {
    if (fflush(stdout) != 0 && ok) {
      write_errno = errno;
      ok = false;
    }
  } else if (fclose(stream) != 0 && ok) {
    write_errno = errno;
    ok = false;
  }
  if (!ok) {
    info_error(_("Could not write output file `%s': %s"), output_filename, strerror(write_errno));
    return 1;
  }
  info_error("%s", _("Done."));
  return 0;
}

}  // namespace

void
initialize_dumping()
{
  for (int i = 0; i < dumped_already_index; i++)
    free(dumped_already[i]);
  dumped_already_index = 0;
  if (dumped_already)
    dumped_already[0] = nullptr;
  dumped_names().clear();
}

static bool
write_node_to_stream(NODE *node, FILE *stream)
{
  size_t len = node->nodelen > 0 ? node->nodelen : 0;
  if (fwrite(node->contents, 1, len, stream) != len || ferror(stream)) {
    write_errno = errno;
    return false;
  }
  return true;
}

bool
dump_node_to_stream(const char *filename, const char *nodename, FILE *stream, int dump_subnodes)
{
  // The menu tree is walked with a stack of its own, so that a deep chain
  // of menus in a hostile document cannot exhaust the call stack.
  struct Frame {
    REFERENCE **menu;
    int next;
  };
  std::vector<Frame> pending;
  REFERENCE **menu;
  bool ok = dump_one_node(filename, nodename, stream, dump_subnodes, &menu);
  if (menu)
    pending.push_back({menu, 0});
  while (ok && !pending.empty()) {
    Frame &top = pending.back();
    REFERENCE *entry = top.menu[top.next];
    if (!entry) {
      info_free_references(top.menu);
      pending.pop_back();
      continue;
    }
    top.next++;
    if (entry->filename)
      continue;
    ok = dump_one_node(filename, entry->nodename, stream, dump_subnodes, &menu);
    if (menu)
      pending.push_back({menu, 0});
  }
  for (Frame &f : pending)
    info_free_references(f.menu);
  return ok;
}

int
dump_nodes_to_file(const char *filename, char **nodenames, const char *output_filename,
                   int dump_subnodes)
{
  FILE *stream = open_output(output_filename);
  if (!stream)
    return 1;
  initialize_dumping();
  bool ok = true;
  for (int i = 0; ok && nodenames[i]; i++)
    ok = dump_node_to_stream(filename, nodenames[i], stream, dump_subnodes);
  return close_output(stream, output_filename, ok);
}

int
dump_node_to_file(NODE *node, const char *output_filename, int dump_subnodes)
{
  FILE *stream = open_output(output_filename);
  if (!stream)
    return 1;
  initialize_dumping();
  const char *filename = node->parent ? node->parent : node->filename;
  bool ok = dump_node_to_stream(filename, node->nodename, stream, dump_subnodes);
  return close_output(stream, output_filename, ok);
}

void
print_node(NODE *node)
{
  const char *command = getenv("INFO_PRINT_COMMAND");
  if (!command || !*command)
    command = "lpr";

  bool to_file = command[0] == '>';
  const char *target = to_file ? command + 1 : command;
  bool opened = false, ok = false;
  int status = 0;
  {
    // A print command that ends early must not end the reader with it.
    signal_action_guard ignore_pipe(SIGPIPE, SIG_IGN);
    FILE *stream = to_file ? fopen(target, "w") : popen(target, "w");
    opened = stream != nullptr;
    if (opened) {
      report_writing(_("Printing node %s..."), node);
      ok = write_node_to_stream(node, stream);
      if (ok && fflush(stream) != 0) {
        write_errno = errno;
        ok = false;
      }
      status = to_file ? fclose(stream) : pclose(stream);
      if (ok && status == -1) {
        write_errno = errno;
        ok = false;
      }
    }
  }

  if (!opened)
    info_error(_("Cannot open pipe to `%s'."), target);
  else if (!ok)
    info_error(_("Could not print the node: %s"), strerror(write_errno));
  else if (status != 0)
    info_error(_("The print command `%s' failed."), target);
  else
    info_error("%s", _("Done."));
}

void
info_print_node(WINDOW *window, int, unsigned char)
{
  if (window->node)
    print_node(window->node);
}
