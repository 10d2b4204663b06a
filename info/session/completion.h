// Completion of the echo area's answer over a list of references, and the
// listing of the candidates.
#ifndef SCRIVEL_INFO_SESSION_COMPLETION_H
#define SCRIVEL_INFO_SESSION_COMPLETION_H

struct NODE;
struct REFERENCE;
typedef struct window_struct WINDOW;

// The items the current read completes over and whether the answer must be
// one of them; set by the completing reads of echo-area.cpp, which save and
// restore them around a nested read.
extern REFERENCE **echo_area_completion_items;
extern int echo_area_must_complete_p;
// The candidates for the answer, NULL-terminated, pointing at the items;
// made by build_completions.
extern REFERENCE **completions_found;
extern int completions_found_index;
// After a computation with candidates: the sole candidate, or a record
// whose label is the candidates' common prefix.
extern REFERENCE *LCD_completion;
// The listing node last made, and the listing window this read created;
// set by the listing command, the window forgotten when the read ends.
extern NODE *possible_completions_output_node;
extern WINDOW *echo_area_completions_window;
// "*Completions*", the listing node's name.
extern const char *compwin_name;

// The window shows the "*Completions*" listing.
int completions_window_p(WINDOW *window);
// Forgets the candidates, so that the next request computes them afresh.
void completions_must_be_rebuilt();
void build_completions();

#endif
