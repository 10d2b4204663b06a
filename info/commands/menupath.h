// Menu paths followed from a node, and the node that documents how to run
// a program.
#ifndef SCRIVEL_INFO_COMMANDS_MENUPATH_H
#define SCRIVEL_INFO_COMMANDS_MENUPATH_H

struct NODE;
struct REFERENCE;
typedef struct window_struct WINDOW;

// Follows MENUS (NULL-terminated) from INITIAL_NODE and returns the last node
// reached; each node left behind has its record freed. When a name leads
// nowhere, *ERR_NODE (when given) receives a message node, else null.
NODE *info_follow_menus(NODE *initial_node, char **menus, NODE **err_node);

// Cuts STR in place at its separating commas; freeing the array does not
// free the names.
char **split_list_of_nodenames(char *str);

REFERENCE *entry_in_menu(const char *arg, REFERENCE **menu, int exact);

// New string: the program a document's file name documents.
char *program_name_from_file_name(const char *file_name);

// The deepest node reachable from NODE through menu items whose names fit
// the invocation patterns for PROGRAM; NODE itself when none fits. Nodes
// passed on the way down are freed, NODE included when it is left.
NODE *info_intuit_options_node_of(NODE *node, const char *program);

// Shows in WINDOW the deepest invocation node reachable from INITIAL_NODE
// (nothing for a null node). The descent frees INITIAL_NODE when it goes
// below it, so it must not be the record the window shows.
void info_intuit_options_node(WINDOW *window, NODE *initial_node, const char *program);

#endif
