// The menu of the nodes all window histories hold, shown as a node or
// read with completion.
#include "commands/visited.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/pointers.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "keys/keyname.h"
#include "mbstring.h"
#include "pathname.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/internal-node.h"
#include "store/references.h"
#include "xalloc.h"

namespace {

char nodemenu_name_text[] = "*Node Menu*";

void
pad_line(std::string &line, size_t column)
{
  do
    line += ' ';
  while (line.size() < column);
}

bool
is_node_menu(NODE *node)
{
  return internal_info_node_p(node) && node->nodename &&
         strcmp(node->nodename, nodemenu_nodename) == 0;
}

}  // namespace

char *nodemenu_nodename = nodemenu_name_text;

static int
compare_strings(const void *a, const void *b)
{
  return mbscasecmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}

static const char *
nodemenu_format_info()
{
  return _("\n* Menu:\n"
           "  (File)Node                        Lines   Size   Containing File\n"
           "  ----------                        -----   ----   ---------------");
}

char *
format_node_info(NODE *node)
{
  const char *filename = node->filename ? node->filename : "";
  const char *nodename = node->nodename ? node->nodename : "";
  std::string line;
  if (!node->parent && !*filename) {
    line = std::string("* ") + nodename + "::";
  } else {
    std::string file = filename_non_directory(node->parent ? node->parent : filename);
    if (file.empty())
      file = "dir";
    line = "* (" + file + ")" + nodename + "::";
  }

  long lines = 1;
  for (long i = 0; i < node->nodelen; i++)
    if (node->contents[i] == '\n')
      lines++;
  pad_line(line, 36);
  line += std::to_string(lines);
  pad_line(line, 44);
  line += std::to_string(node->nodelen);
  if (*filename) {
    pad_line(line, 51);
    line += filename;
  }
  return xstrdup(line.c_str());
}

NODE *
get_visited_nodes()
{
  if (!info_windows || info_windows_index == 0)
    return nullptr;

  std::vector<char *> lines;
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    for (int j = 0; j < iw->nodes_index; j++) {
      NODE *node = iw->nodes[j];
      if (!node || is_node_menu(node))
        continue;
      lines.push_back(format_node_info(node));
    }
  }
  if (!lines.empty())
    qsort(lines.data(), lines.size(), sizeof(char *), compare_strings);

  // Of byte-identical neighbours only the last is kept.
  std::vector<char *> kept;
  for (size_t i = 0; i < lines.size(); i++) {
    if (i + 1 < lines.size() && strcmp(lines[i], lines[i + 1]) == 0) {
      free(lines[i]);
      continue;
    }
    kept.push_back(lines[i]);
  }

  initialize_message_buffer();
  printf_to_message_buffer(
      "%s", replace_in_documentation(
                _("Here is the menu of nodes you have recently visited.\n"
                  "Select one from this menu, or use `\\[history-node]' in another window.\n"),
                0));
  printf_to_message_buffer("%s\n", nodemenu_format_info());
  for (char *line : kept) {
    printf_to_message_buffer("%s\n", line);
    free(line);
  }
  NODE *node = message_buffer_to_node();
  add_gcable_pointer(node->contents);
  return node;
}

void
list_visited_nodes(WINDOW *window, int, unsigned char)
{
  set_remembered_pagetop_and_point(window);

  WINDOW *chosen = get_internal_info_window(nodemenu_nodename);
  if (!chosen && window->next)
    chosen = window->next;
  if (!chosen && window != windows)
    chosen = windows;
  if (!chosen) {
    WINDOW *was_active = active_window;
    active_window = window;
    chosen = window_make_window(window->node);
    active_window = was_active;
    if (!chosen)
      chosen = window;
  }

  chosen->flags |= WINDOW_NO_WRAP;
  NODE *node = get_visited_nodes();
  if (!node)
    return;
  name_internal_node(node, nodemenu_nodename);
  window_set_node_of_window(chosen, node);
  remember_window_and_node(chosen, node);
  active_window = chosen;
}

void
select_visited_node(WINDOW *window, int, unsigned char)
{
  NODE *node = get_visited_nodes();
  if (!node)
    return;
  REFERENCE **menu = info_menu_of_node(node);
  free(node);

  char *answer = info_read_completing_in_echo_area(window, _("Select visited node: "), menu);
  if (!answer) {
    info_abort_key(active_window, 0, 0);
    info_free_references(menu);
    return;
  }
  if (*answer) {
    REFERENCE *entry = menu ? info_get_labeled_reference(answer, menu) : nullptr;
    if (entry)
      info_select_reference(active_window, entry);
    else
      info_error(_("The reference disappeared! (%s)."), answer);
  }
  free(answer);
  info_free_references(menu);
  if (!info_error_was_printed)
    window_clear_echo_area();
}
