// Text search over byte ranges and the scanners that take Info text apart.
#ifndef SCRIVEL_INFO_STORE_SEARCH_H
#define SCRIVEL_INFO_STORE_SEARCH_H

// A range of a text; start above end means the search runs backwards.
struct SEARCH_BINDING {
  char *buffer;  // the text; not owned
  long start;
  long end;
  int flags;  // SB_* bits
};

#define SB_FOLD_CASE 1  // compare letters without regard to case
#define SB_FAR_END 2    // report the far end of a match

enum search_result {
  search_success = 0,
  search_not_found = 1,
  search_failure = 2  // only a regular expression that does not compile
};

// Node-name scanning modes; also the mode of info_get_node and info_parse_node.
#define NODE_SCAN_DEFAULT 0    // menus, pointers, names typed by the user
#define NODE_SCAN_MULTILINE 1  // cross references, which may continue on the next line
#define NODE_SCAN_VERBATIM 2   // a name taken whole
#define NODE_SCAN_HEADER 3     // a header line, where a period never ends the name

SEARCH_BINDING *make_binding(char *buffer, long start, long end);
SEARCH_BINDING *copy_binding(SEARCH_BINDING *binding);

search_result search(const char *string, SEARCH_BINDING *binding, long *poff);
search_result search_forward(const char *string, SEARCH_BINDING *binding, long *poff);
search_result search_backward(const char *string, SEARCH_BINDING *binding, long *poff);
search_result regexp_search(const char *regexp, SEARCH_BINDING *binding, long *poff,
                            SEARCH_BINDING *match);

// Voids the remembered regular-expression matches of a text that is
// about to be released or replaced (or of every text, for NULL).
void regexp_forget_text(const char *text);

int string_in_line(const char *string, const char *text);
int looking_at(const char *string, SEARCH_BINDING *binding);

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
