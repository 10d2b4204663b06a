// Following pointers and references from one node to another, and the
// commands that move along the structure a document declares.
#include "commands/pointers.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/motion.h"
#include "i18n.h"
#include "pathname.h"
#include "session/history.h"
#include "session/loop.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

// The file a reference without a file part means: the parent of a split
// document, else the node's own file.
std::string
file_of_window_node(WINDOW *window)
{
  NODE *node = window->node;
  if (!node)
    return std::string();
  if (node->parent)
    return node->parent;
  return node->filename ? node->filename : "";
}

// Parses one of the pointers of the window's node and follows it.
void
follow_pointer(WINDOW *window, const char *label, const char *pointer)
{
  info_parse_label(label, window->node);
  if (strcmp(label, "Prev:") == 0 && !info_parsed_filename && !info_parsed_nodename)
    info_parse_label("Previous:", window->node);
  info_handle_pointer(pointer, window);
}

// Shows the N-th node of the window's file in tag-table order; a position
// past the count is the last node, one that is not positive the last tag.
void
show_nth_node(WINDOW *window, int n)
{
  FILE_BUFFER *fb = file_buffer_of_window(window);
  NODE *node = nullptr;
  if (fb && fb->tags) {
    int position = 0;
    int last_node_position = 0;
    while (n != 0 && fb->tags[position]) {
      if (fb->tags[position]->nodelen != 0) {
        n--;
        last_node_position = position + 1;
      }
      position++;
    }
    if (n > 0)
      position = last_node_position;
    if (position >= 1)
      node = info_get_node(fb->filename, fb->tags[position - 1]->nodename, NODE_SCAN_VERBATIM);
  }
  if (!node) {
    info_error("%s", _("This window has no additional nodes"));
    return;
  }
  info_set_node_of_window(1, window, node);
}

}  // namespace

std::string
node_printed_rep(const NODE *node)
{
  if (!node->filename)
    return node->nodename ? node->nodename : "";
  std::string rep = "(";
  rep += filename_non_directory(node->parent ? node->parent : node->filename);
  rep += ")";
  if (node->nodename)
    rep += node->nodename;
  return rep;
}

FILE_BUFFER *
file_buffer_of_window(WINDOW *window)
{
  NODE *node = window->node;
  if (!node)
    return nullptr;
  if (node->parent)
    return info_find_file(node->parent);
  if (node->filename)
    return info_find_file(node->filename);
  return nullptr;
}

void
info_handle_pointer(const char *label, WINDOW *window)
{
  if (!info_parsed_filename && !info_parsed_nodename) {
    info_error(msg_no_pointer, label);
    return;
  }
  std::string file = info_parsed_filename ? info_parsed_filename : file_of_window_node(window);
  std::string name = info_parsed_nodename ? info_parsed_nodename : "Top";

  NODE *node = info_get_node(file.c_str(), name.c_str(), NODE_SCAN_VERBATIM);
  if (!node) {
    if (info_recent_file_error)
      info_error("%s", info_recent_file_error);
    else
      info_error(msg_cant_file_node, file.c_str(), name.c_str());
    return;
  }
  if (INFO_WINDOW *iw = get_info_window_of_window(window)) {
    if (iw->nodes_index > 0) {
      iw->pagetops[iw->current] = window->pagetop;
      iw->points[iw->current] = window->point;
    }
  }
  info_set_node_of_window(1, window, node);
}

void
info_select_reference(WINDOW *window, REFERENCE *entry)
{
  std::string file = entry->filename ? entry->filename : file_of_window_node(window);
  std::string name = entry->nodename ? entry->nodename : "Top";

  NODE *node = info_get_node(file.c_str(), name.c_str(), NODE_SCAN_VERBATIM);
  if (!node) {
    std::string error = info_recent_file_error ? info_recent_file_error : "";
    // An item written with a double colon may name a document instead.
    if (entry->nodename && entry->label && strcmp(entry->nodename, entry->label) == 0) {
      node = info_get_node(entry->label, "Top", NODE_SCAN_DEFAULT);
      if (!node && info_recent_file_error)
        error = info_recent_file_error;
    }
    if (!node) {
      if (!error.empty())
        info_error("%s", error.c_str());
      else
        info_error(msg_cant_find_node, name.c_str());
      return;
    }
  }
  info_set_node_of_window(1, window, node);
}

void
info_parse_and_select(const char *line, WINDOW *window)
{
  // A typed name is taken whole; only a leading "(file)" is split off.
  info_parse_node(line, NODE_SCAN_VERBATIM);
  std::string file = info_parsed_filename ? info_parsed_filename : "";
  std::string name = info_parsed_nodename ? info_parsed_nodename : "";
  REFERENCE entry{};
  entry.label = const_cast<char *>("*info-parse-and-select*");
  entry.filename = info_parsed_filename ? &file[0] : nullptr;
  entry.nodename = info_parsed_nodename ? &name[0] : nullptr;
  info_select_reference(window, &entry);
}

void
info_next_node(WINDOW *window, int, unsigned char)
{
  follow_pointer(window, "Next:", "Next");
}

void
info_prev_node(WINDOW *window, int, unsigned char)
{
  follow_pointer(window, "Prev:", "Prev");
}

void
info_up_node(WINDOW *window, int, unsigned char)
{
  follow_pointer(window, "Up:", "Up");
}

void
info_first_node(WINDOW *window, int count, unsigned char)
{
  show_nth_node(window, count == 0 ? 1 : count);
}

void
info_last_node(WINDOW *window, int count, unsigned char)
{
  show_nth_node(window, count == 0 || (count == 1 && !info_explicit_arg) ? -1 : count);
}

void
info_menu_digit(WINDOW *window, int, unsigned char key)
{
  REFERENCE **menu = info_menu_of_node(window->node);
  if (!menu) {
    info_error("%s", msg_no_menu_node);
    return;
  }
  int count = 0;
  while (menu[count])
    count++;

  // Only the digit keys name an item; run by any other key, as by name, the
  // command takes the first.
  int item = key >= '0' && key <= '9' ? key - '0' : 1;
  REFERENCE *entry = nullptr;
  if (item == 0 && count > 0)
    entry = menu[count - 1];
  else if (item > 0 && item <= count)
    entry = menu[item - 1];

  if (!entry) {
    info_error(
        ngettext("There isn't %d item in this menu.", "There aren't %d items in this menu.", item),
        item);
    info_free_references(menu);
    return;
  }

  NODE *before = window->node;
  info_select_reference(window, entry);
  if (window->node != before)
    move_to_logical_line(window, entry->line_number);
  info_free_references(menu);
}

void
info_last_menu_item(WINDOW *window, int count, unsigned char)
{
  info_menu_digit(window, count, '0');
}

void
info_top_node(WINDOW *window, int, unsigned char)
{
  info_parse_and_select("Top", window);
}

void
info_dir_node(WINDOW *window, int, unsigned char)
{
  info_parse_and_select("(dir)Top", window);
}
