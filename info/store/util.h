// Growable text buffers, node specifications, menus and cross references.
#ifndef INFO_INFO_UTILS_H
#define INFO_INFO_UTILS_H

#include <cstdarg>
#include <cstddef>

#include "store/nodes.h"
#include "store/search.h"

// A growable byte buffer; only a formatted append leaves a NUL after the text.
struct text_buffer {
  char *base;   // NULL until the first append; owned by the holder
  size_t size;  // bytes allocated; may be preset before the first printf
  size_t off;   // bytes used
};

void text_buffer_init(struct text_buffer *buf);
void text_buffer_free(struct text_buffer *buf);
size_t text_buffer_vprintf(struct text_buffer *buf, const char *format, va_list ap);
size_t text_buffer_printf(struct text_buffer *buf, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void text_buffer_alloc(struct text_buffer *buf, size_t len);
size_t text_buffer_add_string(struct text_buffer *buf, const char *str, size_t len);
size_t text_buffer_fill(struct text_buffer *buf, int c, size_t len);
void text_buffer_add_char(struct text_buffer *buf, int c);

char *filename_non_directory(char *name);
const char *filename_non_directory(const char *name);
int internal_info_node_p(NODE *node);
NODE *name_internal_node(NODE *node, char *name);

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
REFERENCE *info_copy_reference(REFERENCE *src);
void info_free_references(REFERENCE **references);

void canonicalize_whitespace(char *string);

#endif
