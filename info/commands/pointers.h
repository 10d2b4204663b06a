// Following pointers and references from one node to another.
#ifndef SCRIVEL_INFO_COMMANDS_POINTERS_H
#define SCRIVEL_INFO_COMMANDS_POINTERS_H

#include <string>

#include "screen/window.h"

struct NODE;
struct FILE_BUFFER;
struct REFERENCE;

// "(file)node" with the base name of the node's file; a node without a
// file name gives just its node name.
std::string node_printed_rep(const NODE *node);

// Shows the node of the pointer last parsed by info_parse_label; label
// ("Next", "Prev" or "Up") serves the message only.
void info_handle_pointer(const char *label, WINDOW *window);

// Shows the node that a menu item or cross reference names.
void info_select_reference(WINDOW *window, REFERENCE *entry);

// Shows the node of a typed node specification.
void info_parse_and_select(const char *line, WINDOW *window);

// The loaded file of the node window shows: its parent's, else its own;
// null when there is none.
FILE_BUFFER *file_buffer_of_window(WINDOW *window);

#endif
