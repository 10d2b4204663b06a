// The user variables: named settings, each over an int owned by the code
// that reads it, either a plain integer or an index into a list of choices.
#ifndef SCRIVEL_INFO_KEYS_VARIABLES_H
#define SCRIVEL_INFO_KEYS_VARIABLES_H

typedef struct variable_alist {
  const char *name;
  const char *doc;
  int *value;
  // Null-terminated choice names, or null for a plain integer.
  const char **choices;
} VARIABLE_ALIST;

// The 13 variables, then a row of nulls.
extern VARIABLE_ALIST info_variables[];

// Values of the choice variables "scroll-behaviour" and "scroll-last-node".
enum {
  IS_Continuous,
  IS_NextOnly,
  IS_PageOnly
};
enum {
  SLN_Stop,
  SLN_Scroll,
  SLN_Top
};

// Owned here until the commands that read them arrive; set through this
// table by set-variable and the key file.
extern int auto_footnotes_p;           // "automatic-footnotes"
extern int auto_tiling_p;              // "automatic-tiling"
extern int gc_compressed_files;        // "gc-compressed-files"
extern int show_index_match;           // "show-index-match"
extern int info_scroll_behaviour;      // "scroll-behaviour"
extern int cursor_movement_scrolls_p;  // "cursor-movement-scrolls"
extern int scroll_last_node;           // "scroll-last-node"
extern int min_search_length;          // "min-search-length"

// A number's text as a setting: out-of-range values are clamped.
int variable_number(const char *text);
// The choices of a choice variable, and the name of its current value
// (null when the int holds no choice).
int variable_choice_count(const VARIABLE_ALIST *var);
const char *variable_current_choice(const VARIABLE_ALIST *var);

// Sets the named variable from its text, silently ignoring an unknown name,
// a value that is no choice, and an empty value.
void set_variable_to_value(const char *name, const char *value);

#endif
