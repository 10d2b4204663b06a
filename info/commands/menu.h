// Choosing a menu item or cross reference of the node and following it,
// and asking for a node, a manual page or a menu path by name.
#ifndef SCRIVEL_INFO_COMMANDS_MENU_H
#define SCRIVEL_INFO_COMMANDS_MENU_H

#include <string>

struct REFERENCE;

// A translated prompt format with one "%s" filled in.
std::string prompt_with(const char *format, const char *arg);

// A new one-entry list with a copy of the reference nearest to pos, or
// null for an empty list.
REFERENCE **nearest_xref(REFERENCE **list, long pos);

#endif
