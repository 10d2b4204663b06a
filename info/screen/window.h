// The chain of text windows, the echo area and the screen record: splitting,
// resizing, deleting, showing a node and building mode lines.  Nothing here
// draws; operations mark the windows that redisplay must redraw.
#ifndef SCRIVEL_INFO_SCREEN_WINDOW_H
#define SCRIVEL_INFO_SCREEN_WINDOW_H

#include <cstddef>

#include "store/nodes.h"

// The key maps' entry type; its definition lives with the key maps.
struct keymap_entry;
typedef struct keymap_entry *Keymap;

// The column-to-offset map of the physical line that holds point.
typedef struct line_map_struct {
  NODE *node;    // the node the map was built for; borrowed
  size_t nline;  // the physical line it describes
  size_t size;   // slots allocated in map
  size_t used;   // columns of the line
  long *map;     // byte offset in the node of the character in each column
} LINE_MAP;

typedef struct window_struct {
  struct window_struct *next, *prev;
  size_t width;
  size_t height;       // text rows without the mode line; 0 when hidden
  size_t first_row;    // the mode line is at first_row + height
  size_t goal_column;  // -1 (all bits) when unset
  Keymap keymap;
  NODE *node;   // borrowed, never freed by the window
  int pagetop;  // physical line shown on the first row
  long point;   // byte offset of the cursor in the node's contents
  LINE_MAP line_map;
  char *modeline;      // width + 1 bytes, owned
  char **line_starts;  // owned
  size_t line_count;
  size_t *log_line_no;  // owned
  int flags;
} WINDOW;

// The window's text rows and its node's display lines as signed numbers,
// for the scrolling and motion arithmetic that may go below zero.
inline long
window_rows(const WINDOW *window)
{
  return static_cast<long>(window->height);
}

inline long
window_lines(const WINDOW *window)
{
  return static_cast<long>(window->line_count);
}

#define WINDOW_NEEDS_UPDATE 0x01
#define WINDOW_PERMANENT 0x02
#define WINDOW_VISIBLE 0x04
#define WINDOW_NO_MODELINE 0x08
#define WINDOW_NO_WRAP 0x10

typedef void VWindowFunction(WINDOW *window);

// Head of the chain of text windows; set here.
extern WINDOW *windows;
// The window that receives commands; set here and by the commands.
extern WINDOW *active_window;
// The one-row echo area below the chain; set by window_initialize_windows.
extern WINDOW *the_echo_area;
// Holds only the screen's width and height; set here.
extern WINDOW *the_screen;
// Called just before a resize deletes a window; set by the session.
extern VWindowFunction *window_deletion_notifier;
// Called just after a resize deleted a window, which may then only be
// compared; set by the echo area when it first reads.
extern VWindowFunction *window_deleted_notifier;
// The key maps new text windows and the echo area start with; set by the
// key maps once they are built.
extern Keymap window_text_keymap;
extern Keymap window_echo_area_keymap;
// The window a resize keeps while it drops others for want of rows; set by
// the echo area to the window a read answers to, null when none.
extern WINDOW *window_kept_by_resize;

// One saved window position; the incremental search keeps a stack of them.
typedef struct SEARCH_STATE {
  NODE *node;  // borrowed
  int pagetop;
  long point;
  int search_index;  // length of the search string at that step
  int direction;     // 1 forward, -1 backward
  int failing;
} SEARCH_STATE;

void window_initialize_windows(int width, int height);
void window_new_screen_size(int width, int height);
WINDOW *window_make_window(NODE *node);
void window_change_window_height(WINDOW *window, int amount);
void window_tile_windows(int style);
void window_toggle_wrap(WINDOW *window);
void window_set_node_of_window(WINDOW *window, NODE *node);
void window_delete_window(WINDOW *window);
void window_mark_chain(WINDOW *chain, int flag);
void window_get_state(WINDOW *window, SEARCH_STATE *state);
void window_set_state(WINDOW *window, SEARCH_STATE *state);
WINDOW *get_internal_info_window(const char *name);
WINDOW *get_window_of_node(NODE *node);

#endif
