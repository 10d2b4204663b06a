// Each window's history of the nodes it showed, the one routine through
// which commands show a node, and the collectors of unused texts.
#ifndef SCRIVEL_INFO_SESSION_HISTORY_H
#define SCRIVEL_INFO_SESSION_HISTORY_H

#include "screen/window.h"

// One window's history.  Every entry owns its node record, and no record
// stands in two entries; a window borrows the record of its current entry.
// The texts are the file buffers' or, for the reader's own nodes, the
// collector's.
typedef struct info_window_struct {
  WINDOW *window;  // not owned
  NODE **nodes;    // oldest first, NULL after the last
  int *pagetops;   // the window's top line for each entry
  long *points;    // point for each entry
  int current;     // the entry the window shows now
  int nodes_index;
  int nodes_slots;
} INFO_WINDOW;

// One record per window that has shown a node, in order of first use,
// NULL-terminated; kept here, and read by the commands that walk histories.
extern INFO_WINDOW **info_windows;
extern int info_windows_index;

// Called after info_set_node_of_window showed a node; the footnotes
// window installs one that follows the node shown.
extern VWindowFunction *node_shown_notifier;

// The window a command shows a node in: the window itself, or for the echo
// area, which shows only the line being read (a key file may bind any
// command there), the window the read answers to.
WINDOW *info_node_window(WINDOW *window);
void info_set_node_of_window(int remember, WINDOW *window, NODE *node);
void remember_window_and_node(WINDOW *window, NODE *node);
void set_remembered_pagetop_and_point(WINDOW *window);
INFO_WINDOW *get_info_window_of_window(WINDOW *window);
void forget_window_and_nodes(WINDOW *window);
// Removes entry at from a history and frees its record; current stays on
// the entry it named, or moves to the one before.
void history_remove_entry(INFO_WINDOW *iw, int at);
// Makes the entry of the window's history that holds record (compared,
// never read) the current one; false when no entry holds it.
bool history_make_current(WINDOW *window, const NODE *record);
// Removes a window with its history; does nothing for the only window or a
// permanent one.
void info_delete_window_internal(WINDOW *window);
// Aborts unless every history's window is in the chain, no record stands in
// two entries and every window shows its history's current record; the
// checked build runs it after every command once check_histories_p is set.
void check_windows_and_histories();
// Set by the session start, once every window has a history.
extern int check_histories_p;

// Texts of the reader's own nodes; the registry owns them and frees each
// once no history shows it.
void add_gcable_pointer(char *text);
void gc_pointers();

// Releases the text of loaded files that no history shows.
void info_gc_file_buffers();

#endif
