// The window chain: creation, splitting, resizing, tiling and deletion.
#include "screen/window.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/modeline.h"
#include "screen/terminal.h"
#include "store/internal-node.h"
#include "xalloc.h"

// Keeps the text windows as a doubly linked list in screen order, stacked so that one's mode line
// sits directly above the next one's first row. Splitting, resizing, tiling and deletion move rows
// between neighbours, and must update height and first_row together to keep that stacking. After
// the rows change, most paths fit pagetop to the new height and set WINDOW_NEEDS_UPDATE, which is
// how redisplay learns what to redraw. window_initialize_windows must run first, since the other
// functions use the chain, the echo area and the screen record it allocates.
WINDOW *windows;
WINDOW *active_window;
WINDOW *the_echo_area;
WINDOW *the_screen;
VWindowFunction *window_deletion_notifier;
VWindowFunction *window_deleted_notifier;
Keymap window_text_keymap;
Keymap window_echo_area_keymap;
WINDOW *window_kept_by_resize = nullptr;

namespace {

// Heights are stored unsigned, so a negative result is stored as 0 instead of wrapping to a huge
// row count.
void
set_height(WINDOW *w, long height)
{
  w->height = static_cast<size_t>(height < 0 ? 0 : height);
}

int
chain_length()
{
  int n = 0;
  for (WINDOW *w = windows; w; w = w->next)
    n++;
  return n;
}

bool
in_chain(const WINDOW *window)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w == window)
      return true;
  return false;
}

// Clears the pointers and the count along with the memory, so the window can stay in the chain
// without tables, as a hidden one does. The line map's own storage is not released here;
// window_delete_window does that.
void
free_line_tables(WINDOW *w)
{
  free(w->line_starts);
  free(w->log_line_no);
  w->line_starts = nullptr;
  w->log_line_no = nullptr;
  w->line_count = 0;
  window_line_map_init(w);
}

// The buffer's size follows the window's width, so this must run after width is set. The new
// buffer is all zero bytes, an empty string until a mode line is built.
void
fresh_modeline(WINDOW *w)
{
  free(w->modeline);
  w->modeline = static_cast<char *>(xzalloc(w->width + 1));
}

}  // namespace

void
window_initialize_windows(int width, int height)
{
  the_screen = static_cast<WINDOW *>(xzalloc(sizeof(WINDOW)));
  the_echo_area = static_cast<WINDOW *>(xzalloc(sizeof(WINDOW)));
  windows = active_window = static_cast<WINDOW *>(xzalloc(sizeof(WINDOW)));
  for (WINDOW *w : {the_screen, the_echo_area, windows})
    w->goal_column = static_cast<size_t>(-1);
  windows->flags = WINDOW_VISIBLE;
  the_echo_area->flags = WINDOW_PERMANENT | WINDOW_VISIBLE | WINDOW_NO_MODELINE;
  the_screen->flags = WINDOW_PERMANENT;
  // The echo area's height must be set before the next statement, which reads it. On a 24-row
  // screen the text window starts at 0 - 1 - 1 = -2 rows, and the resize adds 24 to give 22.
  the_echo_area->height = 1;
  // Signed arithmetic: the fit below leaves it at the screen height - 2.
  windows->height = static_cast<size_t>(window_rows(the_screen) - 1 - window_rows(the_echo_area));
  window_new_screen_size(width, height);
  the_echo_area->keymap = window_echo_area_keymap;
  windows->keymap = window_text_keymap;
}

// Fits the chain to a new size in three stages: drop windows until the rest have enough rows,
// spread the change in height over them, then lay them out evenly if a shrink left one badly
// sized.
void
window_new_screen_size(int width, int height)
{
  long echo = window_rows(the_echo_area);
  // The echo area stays on the terminal's last row, also when the windows
  // were told to use fewer rows than it has.
  long bottom = height >= echo + 3 && terminal_lines > height ? terminal_lines : height;
  // The echo area's row is compared too, because terminal_lines can change while the requested
  // width and height stay the same.
  if (static_cast<long>(width) == static_cast<long>(the_screen->width) &&
      static_cast<long>(height) == window_rows(the_screen) &&
      static_cast<long>(the_echo_area->first_row) == bottom - echo)
    return;
  if (height < echo + 3)
    height = 0;
  if (width < 0)
    width = 0;

  int n = chain_length();
  bool hidden_now = false;
  // A window needs at least 4 rows here, counting its mode line when others remain. With 12 rows
  // and three windows, (12 - 2) / 3 is 3, so one goes; with two it is 5 and the loop ends. The
  // last window is never deleted, only hidden with height 0.
  while ((height - echo - 1) / n <= 3) {
    if (n == 1) {
      set_height(windows, 0);
      free_line_tables(windows);
      hidden_now = true;
      break;
    }
    // The upper windows go first, passing over the one that must survive. The loop only runs on
    // with two or more windows, so there is a next one to take instead.
    WINDOW *doomed = windows;
    if (doomed == window_kept_by_resize && doomed->next)
      doomed = doomed->next;
    if (window_deletion_notifier)
      window_deletion_notifier(doomed);
    window_delete_window(doomed);
    // The echo area may be reading on behalf of the window just deleted.
    if (window_deleted_notifier)
      window_deleted_notifier(doomed);
    n--;
  }

  long delta = height - window_rows(the_screen);
  the_screen->width = static_cast<size_t>(width);
  the_screen->height = static_cast<size_t>(height);
  the_echo_area->first_row = static_cast<size_t>((height > 0 ? bottom : height) - echo);
  the_echo_area->width = static_cast<size_t>(width);

  // A window that is already hidden has no rows to give up, so the spread is skipped.
  if (n == 1 && windows->height == 0 && delta < 0)
    return;

  // Division truncates toward zero and the remainder keeps its sign, so the last window absorbs
  // the rest in both directions. A change of -5 over two windows gives -2 and -3.
  long each = delta / n;
  long leftover = delta - each * n;
  // Judged before the spread: a first window squeezed to no rows by it is
  // not a hidden one.
  bool first_hidden = windows->height == 0;
  for (WINDOW *w = windows; w; w = w->next) {
    if (w->width != static_cast<size_t>(width) && !(w->flags & WINDOW_NO_MODELINE)) {
      w->width = static_cast<size_t>(width);
      fresh_modeline(w);
    }
    if (hidden_now) {
      w->flags |= WINDOW_NEEDS_UPDATE;
      continue;
    }
    if (w->height == 0)
      // Shown again: the height a fresh layout of this size gives.
      w->height = static_cast<size_t>(height - echo - 1);
    else
      w->height = static_cast<size_t>(window_rows(w) + each + (w->next ? 0 : leftover));
    if (w->prev)
      w->first_row = w->prev->first_row + w->prev->height + 1;
    if (w->node)
      recalculate_line_starts(w);
    w->flags |= WINDOW_NEEDS_UPDATE;
  }

  // A shrink smaller than the window count still takes rows from the last
  // window, so any shrink is checked.
  if (delta < 0 && !first_hidden && n > 1) {
    // These are the text rows left after one mode line per window and the echo area. With 12 rows
    // and two windows that is 9, laid out as 4 and 5.
    long avail = height - (n + echo);
    bool misfit = false;
    for (WINDOW *w = windows; w; w = w->next)
      if (window_rows(w) < 2 || window_rows(w) > avail)
        misfit = true;
    if (misfit) {
      for (WINDOW *w = windows; w; w = w->next) {
        w->height = static_cast<size_t>(avail / n + (w->next ? 0 : avail % n));
        if (w->prev)
          w->first_row = w->prev->first_row + w->prev->height + 1;
      }
    }
  }

  // Heights may have wrapped below zero during the arithmetic above, and the signed view finds
  // them.
  for (WINDOW *w = windows; w; w = w->next) {
    if (window_rows(w) < 0)
      w->height = 0;
    if (static_cast<long>(w->width) < 0)
      w->width = 0;
  }
}

// Splits the active window and puts the new one below it, or returns null when the active one has
// fewer than 6 rows. The active window stays active, and a null node means the one it already
// shows.
WINDOW *
window_make_window(NODE *node)
{
  if (!node)
    node = active_window->node;
  if (window_rows(active_window) / 2 < 3)
    return nullptr;

  WINDOW *window = static_cast<WINDOW *>(xzalloc(sizeof(WINDOW)));
  window->width = the_screen->width;
  window->height = active_window->height / 2 - 1;
  // The new window's mode line takes over the old one's row. Splitting 20 rows at row 0 gives a
  // new height of 9 from row 11, and leaves the old window 10 rows with its mode line on row 10.
  window->first_row = active_window->first_row + active_window->height - window->height;
  window->keymap = window_text_keymap;
  window->goal_column = static_cast<size_t>(-1);
  window->modeline = static_cast<char *>(xzalloc(window->width + 1));
  window->flags = WINDOW_VISIBLE | WINDOW_NEEDS_UPDATE;
  window_set_node_of_window(window, node);

  active_window->height -= window->height + 1;
  active_window->flags |= WINDOW_NEEDS_UPDATE;
  window_adjust_pagetop(active_window);
  window_make_modeline(active_window);

  window->prev = active_window;
  window->next = active_window->next;
  if (window->next)
    window->next->prev = window;
  active_window->next = window;
  return window;
}

// Changes the height by trading rows with the direct neighbours, so the total stays the same.
// Requests that would leave too few rows are ignored, as are a lone window and one outside the
// chain.
void
window_change_window_height(WINDOW *window, int amount)
{
  if (!windows->next || amount == 0 || !in_chain(window))
    return;
  WINDOW *prev = window->prev, *next = window->next;

  if (amount < 0) {
    long k = -static_cast<long>(amount);
    if (window_rows(window) - k < 2)
      return;
    // The neighbour with fewer rows receives them, and a tie goes to the next one. Whichever lies
    // lower also has its first_row moved.
    bool to_prev = prev && (!next || window_rows(prev) < window_rows(next));
    if (to_prev) {
      set_height(window, window_rows(window) - k);
      window->first_row += static_cast<size_t>(k);
      set_height(prev, window_rows(prev) + k);
      window_adjust_pagetop(prev);
    } else {
      set_height(window, window_rows(window) - k);
      set_height(next, window_rows(next) + k);
      next->first_row -= static_cast<size_t>(k);
      window_adjust_pagetop(next);
    }
  } else {
    long a = amount;
    // Only rows beyond 3 can be taken from a neighbour, so the request must fit in the two spares
    // together.
    long prev_spare = prev ? window_rows(prev) - 3 : 0;
    long next_spare = next ? window_rows(next) - 3 : 0;
    if (a > prev_spare + next_spare)
      return;
    // One neighbour pays for everything only if it still has at least as much to spare as the
    // other afterwards. With spares of 4 and 10, a request for 5 comes wholly from the next
    // window.
    if (next && (!prev || next_spare - a >= prev_spare)) {
      set_height(window, window_rows(window) + a);
      set_height(next, window_rows(next) - a);
      next->first_row += static_cast<size_t>(a);
      window_adjust_pagetop(next);
    } else if (prev && (!next || prev_spare - a >= next_spare)) {
      set_height(window, window_rows(window) + a);
      set_height(prev, window_rows(prev) - a);
      window->first_row -= static_cast<size_t>(a);
      window_adjust_pagetop(prev);
    } else {
      // First levels the two neighbours, then takes the remaining rows alternately. With spares of
      // 10 and 8 and a request for 5, the previous window gives 2, then the last 3 rows come from
      // next, previous and next. Both earlier tests failed, so the difference is smaller than the
      // request.
      long diff = prev_spare > next_spare ? prev_spare - next_spare : next_spare - prev_spare;
      if (prev_spare > next_spare) {
        set_height(prev, window_rows(prev) - diff);
        window->first_row -= static_cast<size_t>(diff);
      } else {
        set_height(next, window_rows(next) - diff);
        next->first_row += static_cast<size_t>(diff);
      }
      set_height(window, window_rows(window) + diff);
      a -= diff;
      while (a > 0) {
        set_height(window, window_rows(window) + 1);
        a--;
        if (a % 2) {
          set_height(prev, window_rows(prev) - 1);
          window->first_row--;
        } else {
          set_height(next, window_rows(next) - 1);
          next->first_row++;
        }
      }
      window_adjust_pagetop(prev);
      window_adjust_pagetop(next);
    }
  }
  window->flags |= WINDOW_NEEDS_UPDATE;
  if (prev)
    prev->flags |= WINDOW_NEEDS_UPDATE;
  if (next)
    next->flags |= WINDOW_NEEDS_UPDATE;
  window_adjust_pagetop(window);
}

// Shares out the rows the eligible windows already hold. Style 1 includes windows showing internal
// nodes; otherwise those keep their height, though their position may shift.
void
window_tile_windows(int style)
{
  auto eligible = [style](const WINDOW *w) {
    return style == 1 || !w->node || !(w->node->flags & NF_INTERNAL);
  };
  long count = 0, total = 0;
  WINDOW *last = nullptr;
  for (WINDOW *w = windows; w; w = w->next)
    if (eligible(w)) {
      count++;
      total += window_rows(w);
      last = w;
    }
  if (count < 2 || the_screen->height == 0)
    return;
  // The last eligible window takes the remainder, so 20 rows over three windows become 6, 6 and 8.
  for (WINDOW *w = windows; w; w = w->next)
    if (eligible(w))
      set_height(w, total / count + (w == last ? total % count : 0));
  for (WINDOW *w = windows; w; w = w->next) {
    if (w->prev)
      w->first_row = w->prev->first_row + w->prev->height + 1;
    window_adjust_pagetop(w);
    w->flags |= WINDOW_NEEDS_UPDATE;
  }
}

void
window_toggle_wrap(WINDOW *window)
{
  window->flags ^= WINDOW_NO_WRAP;
  if (window != the_echo_area) {
    // The old tables are kept until the display has compared them with the new ones, so they are
    // freed here afterwards. That comparison is made only if the top line number did not change.
    char **old_starts = window->line_starts;
    size_t *old_log = window->log_line_no;
    size_t old_count = window->line_count;
    int old_pagetop = window->pagetop;
    calculate_line_starts(window);
    window_adjust_pagetop(window);
    if (window->pagetop == old_pagetop)
      display_scroll_line_starts(window, old_pagetop, old_starts, static_cast<int>(old_count));
    free(old_starts);
    free(old_log);
  }
  window->flags |= WINDOW_NEEDS_UPDATE;
}

void
window_set_node_of_window(WINDOW *window, NODE *node)
{
  window->node = node;
  window->pagetop = 0;
  window->point = 0;
  recalculate_line_starts(window);
  window->flags |= WINDOW_NEEDS_UPDATE;
  // The point must be set after the line tables are rebuilt and before the page top is fitted, so
  // that the fit uses the new node's lines and the place to show.
  window->point = node ? static_cast<long>(node->display_pos) : 0;
  window_adjust_pagetop(window);
  window_make_modeline(window);
}

// Unlinks and frees the window, handing its rows and its mode line's row to a neighbour. The
// active window is preferred as recipient, then the next, then the previous. The node is left
// alone because it is borrowed.
void
window_delete_window(WINDOW *window)
{
  if ((!window->next && !window->prev) || (window->flags & WINDOW_PERMANENT))
    return;
  WINDOW *next = window->next, *prev = window->prev;
  if (prev)
    prev->next = next;
  if (next)
    next->prev = prev;
  if (windows == window)
    windows = next;
  free_line_tables(window);
  free(window->line_map.map);
  free(window->modeline);

  if (active_window == window)
    active_window = next ? next : prev;
  WINDOW *recipient;
  if (next && next == active_window)
    recipient = next;
  else if (prev && prev == active_window)
    recipient = prev;
  else
    recipient = next ? next : prev;

  // A recipient below grows upward, so its page top drops by the same number of rows to hold its
  // text still on the screen. Gaining 10 rows turns a page top of 25 into 15, while one of 4 stops
  // at 0.
  if (recipient == next) {
    long gained = static_cast<long>(recipient->first_row) - static_cast<long>(window->first_row);
    recipient->first_row = window->first_row;
    long top = recipient->pagetop - gained;
    recipient->pagetop = static_cast<int>(top < 0 ? 0 : top);
  }
  recipient->height += window->height + 1;
  recipient->flags |= WINDOW_NEEDS_UPDATE;
  free(window);
}

void
window_mark_chain(WINDOW *chain, int flag)
{
  for (WINDOW *w = chain; w; w = w->next)
    w->flags |= flag;
}

void
window_get_state(WINDOW *window, SEARCH_STATE *state)
{
  state->node = window->node;
  state->pagetop = window->pagetop;
  state->point = window->point;
}

void
window_set_state(WINDOW *window, SEARCH_STATE *state)
{
  if (window->node != state->node)
    window_set_node_of_window(window, state->node);
  // Showing a node resets both fields, so the saved values go in last.
  window->pagetop = state->pagetop;
  window->point = state->point;
}

WINDOW *
get_internal_info_window(const char *name)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (internal_info_node_p(w->node) && w->node->nodename &&
        std::strcmp(w->node->nodename, name) == 0)
      return w;
  return nullptr;
}

// Compares node addresses, so if two windows show the same node the upper one is returned.
WINDOW *
get_window_of_node(NODE *node)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node == node)
      return w;
  return nullptr;
}
