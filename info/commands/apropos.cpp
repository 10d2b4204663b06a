// Index apropos over every document of the dir menu, and the virtual index
// of the current document.
#include "commands/apropos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "commands/indices.h"
#include "commands/search.h"
#include "i18n.h"
#include "keys/variables.h"
#include "mbstring.h"
#include "printable.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/internal-node.h"
#include "store/scan.h"
#include "store/tag-table.h"
#include "xalloc.h"

static const char apropos_list_nodename[] = "*Apropos*";

namespace {

// What one apropos run has looked up: the documents scanned, so that each is
// scanned once, and the file names that named no Info file, so that each is
// looked for once (a dir often lists a removed manual many times).
struct apropos_lookups {
  std::unordered_set<std::string> scanned;
  std::unordered_set<std::string> not_info;
};

// The node of an Info file that a dir item names, or null.  A manual page
// has no index, so a name without an Info file never starts the page
// formatter.
NODE *
info_file_node(const char *filename, const char *nodename, int flag, apropos_lookups &seen)
{
  info_parse_node(nodename, flag);
  std::string file = info_parsed_filename ? info_parsed_filename : filename;
  if (seen.not_info.count(file))
    return nullptr;
  FILE_BUFFER *fb = info_find_file(file.c_str());
  if (!fb || (fb->flags & NF_MANPAGE)) {
    seen.not_info.insert(file);
    return nullptr;
  }
  return info_get_node(filename, nodename, flag);
}

// The entries of one dir item's document, or null.  Only documents really
// scanned count as seen: an earlier item naming a node the document lacks
// must not keep the document out of the list.
REFERENCE **
indices_of_dir_item(REFERENCE *item, NODE *dir_node, int inform, apropos_lookups &seen)
{
  if (!item->filename)
    item->filename = xstrdup(dir_node->parent ? dir_node->parent : dir_node->filename);
  const char *lookup = item->filename;
  NODE *node = info_file_node(item->filename, item->nodename, NODE_SCAN_VERBATIM, seen);
  if (!node && item->nodename && item->label && strcmp(item->nodename, item->label) == 0) {
    lookup = item->label;
    node = info_file_node(item->label, "Top", NODE_SCAN_DEFAULT, seen);
  }
  if (!node)
    return nullptr;
  FILE_BUFFER *fb = info_find_file(node->parent ? node->parent : node->filename);
  if (!fb || !seen.scanned.insert(fb->filename).second) {
    info_free_node(node);
    return nullptr;
  }
  if (inform)
    message_in_echo_area(_("Scanning indices of `%s'..."), lookup);
  REFERENCE **entries = info_indices_of_file_buffer(fb);
  if (inform)
    unmessage_in_echo_area();
  info_free_node(node);
  for (int k = 0; entries && entries[k]; k++)
    if (!entries[k]->filename)
      entries[k]->filename = xstrdup(fb->filename);
  return entries;
}

// The entries whose label holds the string in any case, in their order;
// the others are freed.
REFERENCE **
entries_containing(REFERENCE **entries, const char *search_string)
{
  int kept = 0;
  for (int i = 0; entries && entries[i]; i++) {
    if (string_in_line(search_string, entries[i]->label) != -1) {
      entries[kept++] = entries[i];
    } else {
      free(entries[i]->label);
      free(entries[i]->filename);
      free(entries[i]->nodename);
      free(entries[i]);
    }
  }
  if (entries)
    entries[kept] = nullptr;
  return entries;
}

}  // namespace

static REFERENCE **
apropos_in_all_indices(const char *search_string, int inform)
{
  NODE *dir_node = info_get_node("dir", "Top", NODE_SCAN_DEFAULT);
  if (!dir_node)
    return nullptr;
  REFERENCE **menu = info_menu_of_node(dir_node);
  if (!menu) {
    info_free_node(dir_node);
    return nullptr;
  }

  // Each document's entries are sifted before they join the list, which
  // so holds only what is shown.
  ReferenceList found;
  apropos_lookups seen;
  IndexNamesKeeper keep;
  for (int i = 0; menu[i]; i++)
    found.append(
        entries_containing(indices_of_dir_item(menu[i], dir_node, inform, seen), search_string));
  info_free_references(menu);
  info_free_node(dir_node);
  return found.release();
}

void
info_apropos(const char *string)
{
  REFERENCE **list = apropos_in_all_indices(string, 0);
  if (!list) {
    info_error(_("No available info files have `%s' in their indices."), string);
    return;
  }
  // The entries come from every manual on the path, so none may reach the
  // terminal with its control bytes.
  std::string line;
  for (int i = 0; list[i]; i++) {
    line = "\"(";
    line += list[i]->filename;
    line += ')';
    line += list[i]->nodename ? list[i]->nodename : "Top";
    line += "\" -- ";
    line += list[i]->label;
    line += '\n';
    fputs(printable_text(line).c_str(), stdout);
  }
  info_free_references(list);
}

void
info_index_apropos(WINDOW *window, int, unsigned char)
{
  char *line = info_read_in_echo_area(window, _("Index apropos: "));
  window = info_node_window(active_window);
  if (!line) {
    info_abort_key(window, 1, 1);
    return;
  }
  if (*line) {
    REFERENCE **list = apropos_in_all_indices(line, 1);
    if (!list) {
      info_error(_("No available info files have `%s' in their indices."), line);
    } else {
      initialize_message_buffer();
      printf_to_message_buffer(_("\n* Menu: Nodes whose indices contain `%s':\n"), line);
      for (int i = 0; list[i]; i++) {
        REFERENCE *entry = list[i];
        std::string head = std::string("* ") + entry->label + " [" + entry->filename + "]: ";
        std::vector<char> padded(head.begin(), head.end());
        padded.resize(head.size() < 40 ? 42 : head.size() + 2);
        pad_to(40, padded.data());
        printf_to_message_buffer("%s(%s)%s.\n", padded.data(), entry->filename,
                                 entry->nodename ? entry->nodename : "Top");
      }
      NODE *node = message_buffer_to_node();
      add_gcable_pointer(node->contents);
      name_internal_node(node, const_cast<char *>(apropos_list_nodename));
      node->flags &= ~NF_INTERNAL;

      set_remembered_pagetop_and_point(window);
      WINDOW *target = get_internal_info_window(apropos_list_nodename);
      if (!target)
        target = window->next;
      if (!target)
        target = window_make_window(node);
      if (!target)
        target = window;
      target->flags |= WINDOW_NO_WRAP;
      window_set_node_of_window(target, node);
      remember_window_and_node(target, node);
      active_window = target;
      info_free_references(list);
    }
  }
  free(line);
  if (!info_error_was_printed)
    window_clear_echo_area();
}

void
format_reference(REFERENCE *ref, const char *filename, struct text_buffer *buf)
{
  size_t start = buf->off;
  text_buffer_printf(buf, "* %s: ", ref->label);
  size_t n = buf->off - start;
  if (n < 41)
    text_buffer_fill(buf, ' ', 41 - n);
  if (ref->filename && strcmp(ref->filename, filename) != 0)
    text_buffer_printf(buf, "(%s)", ref->filename);
  text_buffer_printf(buf, "%s. ", ref->nodename ? ref->nodename : "Top");
  n = buf->off - start;
  if (n < 62) {
    text_buffer_fill(buf, ' ', 62 - n);
  } else {
    text_buffer_add_char(buf, '\n');
    text_buffer_fill(buf, ' ', 62);
  }
  text_buffer_printf(buf, "(line %4d)\n", ref->line_number);
}

namespace {

// Every virtual index made, kept until the program ends: the nodes shown
// from one borrow its text and its name.  Never destroyed, so that the
// buffers stay reachable through the exit.
std::vector<FILE_BUFFER *> &virtual_index_buffers = *new std::vector<FILE_BUFFER *>;

}  // namespace

FILE_BUFFER *
create_virtindex_file_buffer(const char *filename, char *contents, size_t size)
{
  FILE_BUFFER *fb = make_file_buffer();
  virtual_index_buffers.push_back(fb);
  fb->filename = xstrdup(filename);
  fb->fullpath = xstrdup(filename);
  memset(&fb->finfo, 0, sizeof fb->finfo);
  fb->finfo.st_size = 0;
  fb->flags = NF_INTERNAL | NF_KEEP_CONTENTS;
  fb->contents = contents;
  fb->filesize = size;
  build_tags_and_nodes(fb);
  return fb;
}

NODE *
create_virtindex_node(FILE_BUFFER *fb)
{
  if (!fb->tags || !fb->tags[0])
    return nullptr;
  TAG *tag = fb->tags[0];
  NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  node->filename = fb->filename;
  node->parent = nullptr;
  node->nodename = xstrdup(tag->nodename);
  char *text = fb->contents + tag->nodestart;
  node->contents = text + skip_node_separator(text);
  node->nodelen = static_cast<long>(strlen(node->contents));
  const char *nl = strchr(node->contents, '\n');
  node->body_start = nl ? nl - node->contents : node->nodelen;
  node->display_pos = 0;
  node->flags = 0;
  return node;
}

void
info_virtual_index(WINDOW *window, int, unsigned char)
{
  info_gather_indices_of_window(window, 1);
  FILE_BUFFER *fb = file_buffer_of_window(window);
  if (!fb || !index_index || !index_index[0]) {
    info_error("%s", _("No index"));
    return;
  }
  char *line = info_read_maybe_completing(window, _("Index topic: "), index_index);
  if (!line) {
    info_abort_key(window, 1, 1);
    return;
  }
  // Commands run during the read may have gathered another document's
  // indices, or left the read in another window.
  info_gather_indices_of_window(window, 0);
  fb = file_buffer_of_window(window);
  if (!fb || !index_index || !index_index[0]) {
    info_error("%s", _("No index"));
    free(line);
    return;
  }
  if (mbslen(line) < static_cast<size_t>(min_search_length < 0 ? 0 : min_search_length)) {
    info_error("%s", _("Search string too short"));
    free(line);
    return;
  }

  struct text_buffer name;
  text_buffer_init(&name);
  text_buffer_printf(&name, _("Index for `%s'"), line);
  struct text_buffer text;
  text_buffer_init(&text);
  text_buffer_printf(&text,
                     "\n\n%c\n%s %s,  %s %s,  %s Top\n\nInfo Virtual Index\n"
                     "******************\n\nIndex entries that match `%s':\n\n* Menu:\n\n",
                     '\037', "File:", fb->filename, "Node:", name.base, "Up:", line);
  text_buffer_free(&name);
  int count = 0;
  for (int i = 0; index_index[i]; i++)
    if (string_in_line(line, index_index[i]->label) != -1) {
      format_reference(index_index[i], fb->filename, &text);
      count++;
    }
  if (count == 0) {
    text_buffer_free(&text);
    info_error(_("No index entries containing `%s'."), line);
    free(line);
    return;
  }
  FILE_BUFFER *vfb = create_virtindex_file_buffer(fb->filename, text.base, text.off);
  NODE *node = create_virtindex_node(vfb);
  free(line);
  if (!node)
    return;
  info_set_node_of_window(1, window, node);
  if (!info_error_was_printed)
    window_clear_echo_area();
}
