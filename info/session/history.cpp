// Window histories and the two collectors that consult them.
#include "session/history.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "keys/variables.h"
#include "session/echo-area.h"
#include "store/files.h"
#include "store/man.h"
#include "store/nodes.h"
#include "store/regexp.h"
#include "terminated-array.h"
#include "xalloc.h"

// Keeps, for each window, the list of nodes it has shown with the top line and point of each, and
// frees texts that no history needs any longer. Showing a node runs through
// info_set_node_of_window, which saves the position being left, switches the window, then records
// the node. Entries own their node records while windows borrow them, so a record may be freed
// only once no window points at it. Two collectors read the histories: one matches registered
// texts by address, the other matches loaded files by name.
INFO_WINDOW **info_windows = nullptr;
int info_windows_index = 0;
static int info_windows_slots = 0;
VWindowFunction *node_shown_notifier;
int check_histories_p = 0;

namespace {

// Texts registered through add_gcable_pointer; the list is rebuilt by each sweep in gc_pointers
// that gets past its early return.
char **gcable_pointers = nullptr;
int gcable_pointers_index = 0;
int gcable_pointers_slots = 0;

// Appending a page moved the buffer's text: every record of a page that a
// window history holds is replaced by a fresh one over the new text, and
// a window showing such a record keeps its place in the page.
void
replace_manpage_records(FILE_BUFFER *file_buffer, const char *old_text, size_t old_size)
{
  // The old range is held as plain integers because the text has moved: addresses are compared,
  // and nothing is read through old_text.
  uintptr_t low = reinterpret_cast<uintptr_t>(old_text);
  uintptr_t high = low + old_size;
  std::vector<std::pair<NODE *, NODE *>> replaced;
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *history = info_windows[i];
    for (int j = 0; j < history->nodes_index; j++) {
      NODE *old = history->nodes[j];
      if (!old || !old->filename || strcmp(old->filename, MANPAGE_FILE_BUFFER_NAME) != 0)
        continue;
      uintptr_t start = reinterpret_cast<uintptr_t>(old->contents);
      // The whole node must lie inside the old text. With low 1000 and size 200, a node at 1150 of
      // length 50 ends at 1200 and qualifies; one of length 51 does not.
      if (start < low || start + old->nodelen > high)
        continue;
      NODE *fresh = nullptr;
      for (auto &r : replaced)
        if (r.first == old)
          fresh = r.second;
      if (!fresh) {
        fresh = manpage_node_of_file_buffer(file_buffer, old->nodename);
        // When no fresh record can be made, the entry and any window showing it keep the old
        // record, which is then not freed either.
        if (!fresh)
          continue;
        for (WINDOW *w = windows; w; w = w->next)
          if (w->node == old) {
            // Saved before the switch and put back after it, so the window's place does not depend
            // on what window_set_node_of_window does to these fields.
            int pagetop = w->pagetop;
            long point = w->point;
            window_set_node_of_window(w, fresh);
            w->pagetop = pagetop;
            w->point = point;
          }
        replaced.push_back({old, fresh});
      }
      history->nodes[j] = fresh;
    }
  }
  // Freed only after the walk, since the loops above still read old records and compare their
  // addresses.
  for (auto &r : replaced)
    info_free_node(r.first);
}

bool
window_in_chain(WINDOW *window)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w == window)
      return true;
  return false;
}

bool
text_shown_in_a_window(const char *text)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node && w->node->contents == text)
      return true;
  return false;
}

// Compares addresses, not characters. Windows are searched as well, so a text on screen counts as
// shown even if no history entry holds it.
bool
text_shown_in_a_history(const char *text)
{
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    for (int j = 0; j < iw->nodes_index; j++)
      if (iw->nodes[j]->contents == text)
        return true;
  }
  return text_shown_in_a_window(text);
}

// Goes by name, not by text address: an entry whose filename equals either the full path or the
// short name is enough to keep the file's text.
bool
file_shown_in_a_history(const FILE_BUFFER *fb)
{
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    for (int j = 0; j < iw->nodes_index; j++) {
      const char *name = iw->nodes[j]->filename;
      if (name && ((fb->fullpath && strcmp(name, fb->fullpath) == 0) ||
                   (fb->filename && strcmp(name, fb->filename) == 0)))
        return true;
    }
  }
  return false;
}

// Some entry of some history holds the record.
bool
record_in_a_history(const NODE *node)
{
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    for (int j = 0; j < iw->nodes_index; j++)
      if (iw->nodes[j] == node)
        return true;
  }
  return false;
}

[[noreturn]] void
broken_invariant(const char *what)
{
  fprintf(stderr, "\r\ninternal error: %s\r\n", what);
  abort();
}

}  // namespace

INFO_WINDOW *
get_info_window_of_window(WINDOW *window)
{
  for (int i = 0; i < info_windows_index; i++)
    if (info_windows[i]->window == window)
      return info_windows[i];
  return nullptr;
}

// Writes only when the current entry holds the very record the window shows; otherwise one node's
// position would be stored against another node.
void
set_remembered_pagetop_and_point(WINDOW *window)
{
  INFO_WINDOW *iw = get_info_window_of_window(window);
  if (iw && iw->nodes_index > 0 && iw->nodes[iw->current] == window->node) {
    iw->pagetops[iw->current] = window->pagetop;
    iw->points[iw->current] = window->point;
  }
}

void
remember_window_and_node(WINDOW *window, NODE *node)
{
  // Page records over a moved text are replaced only while histories exist.
  manpage_text_moved_notifier = replace_manpage_records;
  INFO_WINDOW *iw = get_info_window_of_window(window);
  if (!iw) {
    iw = static_cast<INFO_WINDOW *>(xzalloc(sizeof(INFO_WINDOW)));
    iw->window = window;
    append_terminated(info_windows, info_windows_index, info_windows_slots, iw, 10);
  }

  if (iw->nodes_index > 0) {
    int c = iw->current;
    if (iw->nodes[c]->contents == node->contents && iw->pagetops[c] == window->pagetop &&
        iw->points[c] == window->point) {
      // The window shows a new record of the same text: the entry takes it.
      if (iw->nodes[c] != node && window->node == node && !record_in_a_history(node)) {
        // Can be freed because this window already shows the new record and the entry is about to
        // drop the old one.
        info_free_node(iw->nodes[c]);
        iw->nodes[c] = node;
      }
      return;
    }
  }

  // Every entry owns its record: one that another entry holds is copied,
  // so that no history can free what another one shows.
  NODE *record = node;
  if (record_in_a_history(node)) {
    record = info_copy_node(node);
    if (window->node == node)
      window->node = record;
  }

  // The top lines and points are kept in step with the nodes.
  if (grow_terminated_array(iw->nodes, iw->nodes_index, iw->nodes_slots, 20)) {
    // nodes_slots already has its new value here, so all three arrays get the same capacity. It
    // must cover the new entry and the terminator written after it.
    iw->pagetops = static_cast<int *>(xrealloc(iw->pagetops, iw->nodes_slots * sizeof(int)));
    iw->points = static_cast<long *>(xrealloc(iw->points, iw->nodes_slots * sizeof(long)));
  }
  int at = iw->nodes_index++;
  iw->nodes[at] = record;
  iw->pagetops[at] = window->pagetop;
  iw->points[at] = window->point;
  // New entries go at the end even when current was further back, and nothing is cut off: with
  // five entries and current 2, the new one becomes entry 5 and current 5.
  iw->current = at;
  iw->nodes[iw->nodes_index] = nullptr;
  iw->pagetops[iw->nodes_index] = 0;
  iw->points[iw->nodes_index] = 0;
}

// Expects at to be a valid entry index. The loop also moves the terminator down, as its last step
// copies from nodes_index.
void
history_remove_entry(INFO_WINDOW *iw, int at)
{
  NODE *removed = iw->nodes[at];
  for (int i = at; i < iw->nodes_index; i++) {
    iw->nodes[i] = iw->nodes[i + 1];
    iw->pagetops[i] = iw->pagetops[i + 1];
    iw->points[i] = iw->points[i + 1];
  }
  iw->nodes_index--;
  // With four entries and current 3, removing entry 1 makes current 2, the same record as before.
  // Removing entry 3 itself also gives 2, the one before. Removing a current entry that is not
  // last leaves the index alone, so it names the entry that followed.
  if (iw->current > at || iw->current >= iw->nodes_index)
    iw->current = iw->current > 0 ? iw->current - 1 : 0;
  // iw->window is not updated here, so a caller removing the entry on display must see that the
  // window stops using this record.
  info_free_node(removed);
}

// Moves only the history's index; the window's node, top line and point are left to the caller. A
// window without a history starts the loop at -1 and yields false.
bool
history_make_current(WINDOW *window, const NODE *record)
{
  INFO_WINDOW *iw = get_info_window_of_window(window);
  for (int i = iw ? iw->nodes_index - 1 : -1; i >= 0; i--)
    if (iw->nodes[i] == record) {
      iw->current = i;
      return true;
    }
  return false;
}

WINDOW *
info_node_window(WINDOW *window)
{
  if (window != the_echo_area)
    return window;
  // The calling window may have been deleted during the read, so its pointer is looked up in the
  // chain before use; otherwise the first window serves.
  return calling_window && window_in_chain(calling_window) ? calling_window : windows;
}

void
info_set_node_of_window(int remember, WINDOW *window, NODE *node)
{
  window = info_node_window(window);
  // Must precede the switch, while the window still has the old node and position. A zero remember
  // skips just this save; the new node enters the history either way.
  if (remember)
    set_remembered_pagetop_and_point(window);
  window_set_node_of_window(window, node);
  remember_window_and_node(window, node);
  if (node_shown_notifier)
    node_shown_notifier(window);
}

void
info_delete_window_internal(WINDOW *window)
{
  if (!windows || !windows->next || (window->flags & WINDOW_PERMANENT))
    return;
  // Frees the records, possibly including the one window->node still names, so nothing that reads
  // that node belongs between this call and the deletion.
  forget_window_and_nodes(window);
  window_delete_window(window);
  // The echo area only compares the pointer; it never reads the window.
  // Its record outlives reads, so it is told also when none is active.
  echo_area_inform_of_deleted_window(window);
}

// Aborts when a history names a window that is not in the chain.
static void
consistency_check_info_windows()
{
  for (int i = 0; i < info_windows_index; i++)
    if (!window_in_chain(info_windows[i]->window))
      abort();
}

void
check_windows_and_histories()
{
  std::vector<const NODE *> records;
  for (int i = 0; i < info_windows_index; i++) {
    INFO_WINDOW *iw = info_windows[i];
    if (!window_in_chain(iw->window))
      broken_invariant("a history names a window that is gone");
    // The order of the tests matters: a negative count is caught before it can be used as an
    // index. An empty history passes with current 0.
    if (iw->nodes_index < 0 || (iw->nodes_index > 0 && iw->current >= iw->nodes_index) ||
        iw->current < 0 || iw->nodes[iw->nodes_index] != nullptr)
      broken_invariant("a history's entries are miscounted");
    for (int j = 0; j < i; j++)
      if (info_windows[j]->window == iw->window)
        broken_invariant("a window has two histories");
    for (int j = 0; j < iw->nodes_index; j++) {
      const NODE *node = iw->nodes[j];
      if (!node || !node->contents)
        broken_invariant("a history entry has no text");
      if (std::find(records.begin(), records.end(), node) != records.end())
        broken_invariant("one node record stands in two history entries");
      records.push_back(node);
    }
  }
  for (WINDOW *w = windows; w; w = w->next) {
    if (!w->node)
      continue;
    INFO_WINDOW *iw = get_info_window_of_window(w);
    if (!iw || iw->nodes_index == 0 || iw->nodes[iw->current] != w->node)
      broken_invariant("a window shows a record its history does not hold");
  }
}

void
forget_window_and_nodes(WINDOW *window)
{
  int i = 0;
  while (i < info_windows_index && info_windows[i]->window != window)
    i++;
  if (i < info_windows_index) {
    INFO_WINDOW *iw = info_windows[i];
    // The count takes in the NULL terminator: with three histories and i equal to 1, two pointers
    // move, the third history and the NULL.
    memmove(info_windows + i, info_windows + i + 1,
            (info_windows_index - i) * sizeof(INFO_WINDOW *));
    info_windows_index--;
    for (int j = 0; j < iw->nodes_index; j++)
      info_free_node(iw->nodes[j]);
    free(iw->nodes);
    free(iw->pagetops);
    free(iw->points);
    free(iw);
  }
  // The window is still in the chain here; only the records are checked.
  consistency_check_info_windows();
}

void
gc_pointers()
{
  // Without any history there is nothing to judge use by, so no text is freed.
  if (!info_windows || !gcable_pointers_index)
    return;
  char **kept = nullptr;
  int kept_index = 0, kept_slots = 0;
  // A text registered twice is kept, or freed, once.
  std::vector<char *> seen;
  for (int i = 0; i < gcable_pointers_index; i++) {
    char *text = gcable_pointers[i];
    if (std::find(seen.begin(), seen.end(), text) != seen.end())
      continue;
    seen.push_back(text);
    if (text_shown_in_a_history(text))
      append_terminated(kept, kept_index, kept_slots, text, 10);
    else
      free(text);
  }
  free(gcable_pointers);
  gcable_pointers = kept;
  gcable_pointers_index = kept_index;
  gcable_pointers_slots = kept_slots;
}

void
add_gcable_pointer(char *text)
{
  // The sweep comes before the new text is registered, because a text not yet shown anywhere would
  // be freed at once. It must be on display or in a history by the next sweep.
  gc_pointers();
  append_terminated(gcable_pointers, gcable_pointers_index, gcable_pointers_slots, text, 10);
}

void
info_gc_file_buffers()
{
  if (!info_loaded_files)
    return;
  for (int i = 0; info_loaded_files[i]; i++) {
    FILE_BUFFER *fb = info_loaded_files[i];
    if (!fb->contents)
      continue;
    // Compressed files keep their text unless the user variable allows its release.
    if ((fb->flags & NF_COMPRESSED) && !gc_compressed_files)
      continue;
    if (fb->flags & NF_KEEP_CONTENTS)
      continue;
    if (file_shown_in_a_history(fb))
      continue;
    // A match list kept for this text must not outlive it.
    regexp_forget_text(fb->contents);
    free(fb->contents);
    // The file buffer itself stays in the list; the null marks its text as released, so later
    // passes skip it instead of freeing twice.
    fb->contents = nullptr;
  }
}
