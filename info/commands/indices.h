// The indices of a document: gathering their entries and index search.
#ifndef SCRIVEL_INFO_COMMANDS_INDICES_H
#define SCRIVEL_INFO_COMMANDS_INDICES_H

#include "screen/window.h"
#include "store/references.h"
#include "store/text-buffer.h"

// Which index node a run of the gathered entries came from.
typedef struct {
  char *name;  // owned
  int first;   // index of its first entry in the gathered list
  int last;    // index of its last entry
} INDEX_NAME_ASSOC;

// The entries of the index nodes of one document, NULL-terminated and
// owned; replaced by the index search when another document is searched.
extern REFERENCE **index_index;
extern INDEX_NAME_ASSOC **index_nodenames;
extern int index_nodenames_index;
// An owned copy naming the last index node of the document whose indices
// were gathered last; set by every gathering.
extern char *initial_index_nodename;
REFERENCE **info_indices_of_file_buffer(FILE_BUFFER *fb);
REFERENCE **info_indices_of_window(WINDOW *window);
// Gathers index_index for the window's document unless it already holds
// that document's entries; with announce, says so in the echo area.
void info_gather_indices_of_window(WINDOW *window, int announce);
int index_entry_matches(REFERENCE *entry, const char *string, int len);
void do_info_index_search(WINDOW *window, int count, const char *search_string);
int index_entry_exists(WINDOW *window, const char *string);

// Re-cases the first occurrence of match (any case) in label: lower case
// when it begins with an upper-case letter, else upper case.
void index_recase_match(char *label, const char *match);

// While it lives, gathering other documents' indices leaves the index
// search's remembered file, index node and ranges alone: they still
// describe index_index when it goes.
class IndexNamesKeeper {
 public:
  IndexNamesKeeper();
  ~IndexNamesKeeper();
  IndexNamesKeeper(const IndexNamesKeeper &) = delete;
  IndexNamesKeeper &operator=(const IndexNamesKeeper &) = delete;

 private:
  char *filename_, *nodename_;
  INDEX_NAME_ASSOC **nodenames_;
  int nodenames_index_, nodenames_slots_;
};

#endif
