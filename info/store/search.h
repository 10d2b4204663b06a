// Text search over byte ranges.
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

SEARCH_BINDING *make_binding(char *buffer, long start, long end);
SEARCH_BINDING *copy_binding(SEARCH_BINDING *binding);

search_result search(const char *string, SEARCH_BINDING *binding, long *poff);
search_result search_forward(const char *string, SEARCH_BINDING *binding, long *poff);
search_result search_backward(const char *string, SEARCH_BINDING *binding, long *poff);
int string_in_line(const char *string, const char *text);
int looking_at(const char *string, SEARCH_BINDING *binding);

#endif
