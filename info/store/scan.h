// The scanners that take Info text apart: blanks, node names, separators
// and the tag table.
#ifndef SCRIVEL_INFO_STORE_SCAN_H
#define SCRIVEL_INFO_STORE_SCAN_H

struct SEARCH_BINDING;

// Node-name scanning modes; also the mode of info_get_node and info_parse_node.
#define NODE_SCAN_DEFAULT 0    // menus, pointers, names typed by the user
#define NODE_SCAN_MULTILINE 1  // cross references, which may continue on the next line
#define NODE_SCAN_VERBATIM 2   // a name taken whole
#define NODE_SCAN_HEADER 3     // a header line, where a period never ends the name

int skip_whitespace(const char *s);
int skip_whitespace_and_newlines(const char *s);
int skip_non_whitespace(const char *s);
int skip_node_characters(const char *s, int mode);
int skip_node_separator(const char *s);
int skip_line(const char *s);

long find_node_separator(SEARCH_BINDING *binding);
long find_tags_table(SEARCH_BINDING *binding);
long find_node_in_binding(const char *nodename, SEARCH_BINDING *binding);

#endif
