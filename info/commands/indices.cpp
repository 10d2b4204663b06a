// Gathering a document's index entries, and the index search commands.

#include "commands/indices.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/search.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "keys/keyname.h"
#include "keys/variables.h"
#include "mbstring.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/scan.h"
#include "terminated-array.h"
#include "xalloc.h"

// Positions in this list tie the search state together: index_offset is a position in it, and the
// ranges in index_nodenames cover it. Replacing the list without the ranges would credit matches
// to the wrong index node.
REFERENCE **index_index = nullptr;
INDEX_NAME_ASSOC **index_nodenames = nullptr;
int index_nodenames_index = 0;
static int index_nodenames_slots = 0;
// Marks the document last found to have an index node. While it equals a window's file name,
// info_gather_indices_of_window keeps index_index as it is; null forces a new gathering.
static char *initial_index_filename = nullptr;
char *initial_index_nodename = nullptr;
// Owned; null until a search string has been accepted, and again after a search that was given up.
static char *index_search = nullptr;
// Position of the last match, from which info_next_index_match steps on.
static int index_offset = 0;
// Nonzero once the whole-label matches are used up and entries merely containing the string are
// being shown.
static int index_partial = 0;

namespace {

// The old string is freed first, so value must not point into it.
void
replace_copy(char **slot, const char *value)
{
  free(*slot);
  *slot = value ? xstrdup(value) : nullptr;
}

// Frees the records but keeps the array and its slot count for the next gathering.
void
forget_index_nodenames()
{
  for (int i = 0; i < index_nodenames_index; i++) {
    free(index_nodenames[i]->name);
    free(index_nodenames[i]);
  }
  index_nodenames_index = 0;
  if (index_nodenames)
    index_nodenames[0] = nullptr;
}

int
count_references(REFERENCE **list)
{
  int n = 0;
  while (list && list[n])
    n++;
  return n;
}

}  // namespace

// Moves the pointers out rather than copying them, so that a gathering meanwhile finds empty state
// and frees nothing saved here. index_index is not saved: calling info_gather_indices_of_window
// during this object's life would free the list that the saved ranges describe.
IndexNamesKeeper::IndexNamesKeeper()
    : filename_(initial_index_filename), nodename_(initial_index_nodename),
      nodenames_(index_nodenames), nodenames_index_(index_nodenames_index),
      nodenames_slots_(index_nodenames_slots)
{
  initial_index_filename = initial_index_nodename = nullptr;
  index_nodenames = nullptr;
  index_nodenames_index = index_nodenames_slots = 0;
}

IndexNamesKeeper::~IndexNamesKeeper()
{
  replace_copy(&initial_index_filename, nullptr);
  replace_copy(&initial_index_nodename, nullptr);
  // What was gathered meanwhile is released before the saved pointers overwrite it; the array
  // itself needs its own free.
  forget_index_nodenames();
  free(index_nodenames);
  initial_index_filename = filename_;
  initial_index_nodename = nodename_;
  index_nodenames = nodenames_;
  index_nodenames_index = nodenames_index_;
  index_nodenames_slots = nodenames_slots_;
}

void
info_gather_indices_of_window(WINDOW *window, int announce)
{
  FILE_BUFFER *fb = file_buffer_of_window(window);
  if (initial_index_filename && fb && strcmp(initial_index_filename, fb->filename) == 0)
    return;
  info_free_references(index_index);
  index_index = nullptr;
  // A window without a document must not leave the old document's name
  // marking a list that is gone.
  replace_copy(&initial_index_filename, nullptr);
  if (announce)
    window_message_in_echo_area("%s", _("Finding index entries..."));
  // Gives null for a window without a document, which the callers test for.
  index_index = info_indices_of_file_buffer(fb);
}

// Must be called once for each menu, in the order the menus are appended, and with at least one
// entry, or last would fall below first. Menus of 3 and 2 entries get the ranges 0 to 2 and 3 to
// 4.
static void
add_index_to_index_nodenames(REFERENCE **menu, NODE *node)
{
  int count = count_references(menu);
  auto *assoc = static_cast<INDEX_NAME_ASSOC *>(xmalloc(sizeof(INDEX_NAME_ASSOC)));
  assoc->name = xstrdup(node->nodename);
  assoc->first =
      index_nodenames_index == 0 ? 0 : index_nodenames[index_nodenames_index - 1]->last + 1;
  assoc->last = assoc->first + count - 1;
  append_terminated(index_nodenames, index_nodenames_index, index_nodenames_slots, assoc, 10);
}

// The caller owns the result. Since the remembered names and ranges are replaced too, a caller
// that does not store the result in index_index needs an IndexNamesKeeper around the call.
REFERENCE **
info_indices_of_file_buffer(FILE_BUFFER *fb)
{
  if (!fb)
    return nullptr;
  replace_copy(&initial_index_filename, nullptr);
  replace_copy(&initial_index_nodename, nullptr);
  forget_index_nodenames();

  ReferenceList gathered;
  for (int i = 0; fb->tags && fb->tags[i]; i++) {
    TAG *tag = fb->tags[i];
    if (string_in_line("Index", tag->nodename) == -1)
      continue;
    // The tag belongs to fb, so it is looked up there and never through
    // the name of one of its subfiles.
    NODE *node = info_get_node_of_file_buffer(tag->nodename, fb);
    if (!node)
      continue;
    // Set even when the node turns out to have no entries, so that the document still counts as
    // gathered. With several index nodes the last one found stays.
    replace_copy(&initial_index_filename, fb->filename);
    replace_copy(&initial_index_nodename, tag->nodename);
    REFERENCE **menu = info_menu_of_node(node);
    if (menu && menu[0]) {
      add_index_to_index_nodenames(menu, node);
      gathered.append(menu);
    } else {
      info_free_references(menu);
    }
    info_free_node(node);
  }
  REFERENCE **result = gathered.release();
  // Entries naming no file get this document's, so that info_next_index_match can find their nodes
  // from a window showing another file.
  for (int i = 0; result && result[i]; i++)
    if (!result[i]->filename)
      result[i]->filename = xstrdup(fb->filename);
  return result;
}

REFERENCE **
info_indices_of_window(WINDOW *window)
{
  return info_indices_of_file_buffer(file_buffer_of_window(window));
}

// Matches the string as a whole label, also when a number in angle brackets follows: "open"
// matches "open" and "open <2>", but not "opendir" or "open <a>". The comparison heeds case, and
// len must be the length of string.
int
index_entry_matches(REFERENCE *entry, const char *string, int len)
{
  const char *label = entry->label;
  if (strncmp(label, string, len) != 0)
    return 0;
  const char *p = label + len;
  if (!*p)
    return 1;
  if (p[0] != ' ' || p[1] != '<')
    return 0;
  p += 2;
  while (isdigit(static_cast<unsigned char>(*p)))
    p++;
  return p[0] == '>' && p[1] == '\0';
}

// Works in place and keeps the length, so label must be writable. With match "open", "Open file"
// becomes "open file" and "reopen" becomes "reOPEN".
void
index_recase_match(char *label, const char *match)
{
  long len = static_cast<long>(strlen(match));
  SEARCH_BINDING binding = {label, 0, static_cast<long>(strlen(label)), SB_FOLD_CASE};
  long start;
  if (len == 0 || search_forward(match, &binding, &start) != search_success)
    return;
  // Only ASCII letters change, so that no multibyte sequence is broken.
  bool to_lower = label[start] >= 'A' && label[start] <= 'Z';
  for (long i = start; i < start + len; i++) {
    char c = label[i];
    if (to_lower && c >= 'A' && c <= 'Z')
      label[i] = static_cast<char>(c - 'A' + 'a');
    else if (!to_lower && c >= 'a' && c <= 'z')
      label[i] = static_cast<char>(c - 'a' + 'A');
  }
}

// Only the sign of count matters. Whole-label matches come first, then entries containing the
// string. For "open" in the list "open", "open <1>", "reopen", "close", successive forward calls
// show 0, 1 and 2, and the fourth reports that there are no more.
void
info_next_index_match(WINDOW *window, int count, unsigned char)
{
  if (!index_search) {
    info_error("%s", _("No previous index search string."));
    return;
  }
  if (!index_index) {
    info_error("%s", _("No index entries."));
    return;
  }
  int dir = count < 0 ? -1 : 1;
  int n = count_references(index_index);
  int len = static_cast<int>(strlen(index_search));
  int found = -1;
  int start = index_offset + dir;
  bool partial_match = false;

  if (!index_partial) {
    for (int i = start; i >= 0 && i < n; i += dir)
      if (index_entry_matches(index_index[i], index_search, len)) {
        found = i;
        break;
      }
    // The second pass starts again from the end of the list that suits the direction, since
    // containing entries may lie before the last whole match.
    if (found == -1) {
      index_offset = 0;
      index_partial = 1;
      start = dir > 0 ? 0 : n - 1;
    }
  }
  if (index_partial) {
    // Whole-label matches are skipped here because the first pass deals with them.
    for (int i = start; i >= 0 && i < n; i += dir)
      if (!index_entry_matches(index_index[i], index_search, len) &&
          string_in_line(index_search, index_index[i]->label) != -1) {
        found = i;
        break;
      }
    index_partial = found != -1;
    partial_match = index_partial;
  }

  if (found == -1) {
    if (index_offset >= 1)
      info_error(_("No more index entries containing `%s'."), index_search);
    else
      info_error(_("No index entries containing `%s'."), index_search);
    index_offset = 0;
    return;
  }

  // Recorded before the node is fetched, so an entry whose node cannot be found is still stepped
  // past next time.
  index_offset = found;
  const char *name = _("CAN'T SEE THIS");
  for (int i = 0; i < index_nodenames_index; i++)
    if (found >= index_nodenames[i]->first && found <= index_nodenames[i]->last) {
      name = index_nodenames[i]->name;
      break;
    }
  REFERENCE *entry = index_index[found];
  // A copy, so that changing its case affects the message and not the label in index_index.
  std::string label = entry->label;
  if (partial_match && show_index_match)
    index_recase_match(&label[0], index_search);
  // The key text is doubled for "%" so that the result can be a format.
  std::string format = replace_in_documentation(
      _("Found `%s' in %s. (`\\[next-index-match]' tries to find next.)"), 0, 1);
  window_message_in_echo_area(format.c_str(), label.c_str(), name);

  NODE *node = info_get_node(entry->filename, entry->nodename, NODE_SCAN_VERBATIM);
  if (!node) {
    info_error(msg_cant_file_node, entry->filename, entry->nodename);
    return;
  }
  info_set_node_of_window(1, window, node);

  // Needs the new node already in the window, whose line_starts it uses. The entry's line number
  // counts from 1, the lookup from 0.
  size_t line = window_log_to_phys_line(window, static_cast<size_t>(entry->line_number) - 1);
  if (line < window->line_count) {
    window->point = window->line_starts[line] - window->node->contents;
  } else {
    // Without a usable line the label itself is looked for, from the second line on if there is
    // one. If that fails too, the point stays where showing the node left it.
    long from = window->line_count > 1 ? window->line_starts[1] - window->node->contents : 0;
    long loc = info_target_search_node(node, entry->label, from, 1);
    if (loc != -1)
      window->point = loc;
  }
  window_adjust_pagetop(window);
}

void
do_info_index_search(WINDOW *window, int count, const char *search_string)
{
  index_offset = 0;
  // Dropped before anything can fail, so after an abandoned search info_next_index_match reports
  // that there is no previous string.
  free(index_search);
  index_search = nullptr;

  info_gather_indices_of_window(window, 1);
  if (!index_index || !index_index[0]) {
    info_error("%s", _("No indices found."));
    return;
  }

  char *line;
  if (search_string && *search_string) {
    line = xstrdup(search_string);
  } else {
    line = info_read_maybe_completing(window, _("Index entry: "), index_index);
    if (!line) {
      info_abort_key(active_window, 1, 0);
      return;
    }
    // Commands run during the read may have gathered another document's
    // indices, or left the read in another window.
    info_gather_indices_of_window(window, 0);
    if (!index_index || !index_index[0]) {
      info_error("%s", _("No indices found."));
      free(line);
      return;
    }
    // An empty answer shows the index node itself, the last one gathered, instead of searching.
    if (!*line) {
      free(line);
      NODE *node =
          initial_index_nodename
              ? info_get_node(initial_index_filename, initial_index_nodename, NODE_SCAN_VERBATIM)
              : nullptr;
      if (!node) {
        info_error(msg_cant_find_node, initial_index_nodename ? initial_index_nodename : "Index");
        return;
      }
      // The place being left is remembered while the window still shows the old node.
      set_remembered_pagetop_and_point(window);
      window_set_node_of_window(window, node);
      remember_window_and_node(window, node);
      window_clear_echo_area();
      return;
    }
  }

  // Counts characters, not bytes. A negative minimum is taken as 0, since converted to size_t it
  // would be huge and refuse any string.
  if (mbslen(line) < static_cast<size_t>(min_search_length < 0 ? 0 : min_search_length)) {
    info_error("%s", _("Search string too short"));
    free(line);
    return;
  }

  // Starts one step outside the list, so that the first step lands on an end: from -1 forward to
  // 0, or with 5 entries from 5 back to 4.
  index_offset = count < 0 ? count_references(index_index) : -1;
  index_partial = 0;
  // index_search takes over the string, which the next search frees.
  index_search = line;
  int old_offset = index_offset;
  info_next_index_match(window, count, 0);
  if (index_offset == old_offset)
    index_offset = 0;
}

void
info_index_search(WINDOW *window, int count, unsigned char)
{
  do_info_index_search(window, count, nullptr);
}

int
index_entry_exists(WINDOW *window, const char *string)
{
  if (!string)
    return 0;
  // May replace index_index with this window's entries, but leaves the search string and offset
  // alone.
  info_gather_indices_of_window(window, 0);
  if (!index_index || !index_index[0])
    return 0;
  for (int i = 0; index_index[i]; i++)
    if (strcmp(index_index[i]->label, string) == 0)
      return 1;
  for (int i = 0; index_index[i]; i++)
    if (string_in_line(string, index_index[i]->label) != -1)
      return 1;
  return 0;
}
