// The help window and the commands that answer questions about the reader
// itself, and the reading of a command name that they share with the
// commands that run and describe commands by name.
#ifndef SCRIVEL_INFO_COMMANDS_HELP_H
#define SCRIVEL_INFO_COMMANDS_HELP_H

#include <vector>

#include "screen/window.h"

struct REFERENCE;

// The help node last built, null before the first request; set by
// create_internal_info_help_node.  The history that shows it owns it, so it
// is for showing it once, never kept.
extern NODE *internal_info_help_node;

// Rebuilds the help node and shows it in a window, which it returns; null
// when no window can take it.
WINDOW *info_find_or_create_help_window();
void create_internal_info_help_node(int help_is_only_window_p);
// One line per binding of map into the message buffer; prefix is the key
// sequence that leads to map ("" for a root map).
void dump_map_to_message_buffer(const char *prefix, Keymap map);

// Reads a command name with completion over every command: a new string,
// "" for an empty answer, null when the user aborted.
char *read_function_name(const char *prompt, WINDOW *window);

// A completion list, one record per label (a copy) in order, the slots
// grown by grow at a time; freed with info_free_references.
REFERENCE **make_label_references(const std::vector<const char *> &labels, int grow);

#endif
