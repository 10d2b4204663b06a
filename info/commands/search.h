// Finding text in nodes and across a document, and the search commands.
#ifndef SCRIVEL_INFO_COMMANDS_SEARCH_H
#define SCRIVEL_INFO_COMMANDS_SEARCH_H

#include "commands/pointers.h"
#include "screen/window.h"
#include "store/nodes.h"

// The last search string, the default of the next prompt; made on first use
// by the search commands.
extern char *search_string;
// Set and cleared by the incremental search alone; while set, a forward
// match reports its far end and the echo area is left alone.
extern int isearch_is_active;

int info_search_in_node_internal(const char *string, NODE *node, long start, WINDOW *window,
                                 int dir, int case_sensitive, int match_nodename, int match_regexp,
                                 long *poff, SEARCH_BINDING *resbnd);
long info_search_in_node(const char *string, NODE *node, long start, WINDOW *window, int dir,
                         int case_sensitive, int match_regexp);
long info_target_search_node(NODE *node, const char *string, long start, int use_regex_mask);
int info_search_internal(const char *string, WINDOW *window, int dir, int case_sensitive,
                         SEARCH_BINDING *resbnd);

// 1 when string holds a byte that is an upper-case letter.
int string_has_upper_case(const char *string);

#endif
