// Node specifications, header labels, menus and cross references.
#ifndef SCRIVEL_INFO_STORE_REFERENCES_H
#define SCRIVEL_INFO_STORE_REFERENCES_H

#include <cstddef>
#include <vector>

#include "store/nodes.h"
#include "store/search.h"

// A menu item or cross reference; lists are NULL-terminated and own their strings.
struct REFERENCE {
  char *label;      // the text before the colon, whitespace-canonicalised
  char *filename;   // "(file)" part of the target, NULL for the same file
  char *nodename;   // NULL when the target named no node
  int start;        // offset of the label in the scanned text
  int end;          // offset just after the colon that ends the label
  int line_number;  // the number after "(line ", else 0
};

// Results of the last info_parse_node; set by it and by info_parse_label,
// reused from parse to parse, so callers copy what they keep.
extern char *info_parsed_filename;
extern char *info_parsed_nodename;
extern int info_parsed_line_number;

void info_parse_node(const char *string, int flag);
void info_parse_label(const char *label, NODE *node);

REFERENCE **info_menu_of_node(NODE *node);
REFERENCE **info_xrefs_of_node(NODE *node);
REFERENCE **info_menu_items(SEARCH_BINDING *binding);
REFERENCE **info_xrefs(SEARCH_BINDING *binding);
REFERENCE **info_references_internal(const char *label, SEARCH_BINDING *binding);

REFERENCE *info_get_labeled_reference(const char *label, REFERENCE **references);
REFERENCE **info_concatenate_references(REFERENCE **first, REFERENCE **second);

// A list of references gathered piece by piece: appending costs what is
// appended, however long the list has grown.  Entries still held when it
// goes are freed with it.
class ReferenceList {
 public:
  ReferenceList() = default;
  ~ReferenceList();
  ReferenceList(const ReferenceList &) = delete;
  ReferenceList &operator=(const ReferenceList &) = delete;

  // Takes over the entries of a NULL-terminated list and frees its array;
  // null is ignored.
  void append(REFERENCE **more);
  size_t size() const { return entries_.size(); }
  // The entries as a NULL-terminated list, null when there are none; the
  // list is empty afterwards.
  REFERENCE **release();

 private:
  std::vector<REFERENCE *> entries_;
};
REFERENCE *info_copy_reference(REFERENCE *src);
void info_free_references(REFERENCE **references);

void canonicalize_whitespace(char *string);

#endif
