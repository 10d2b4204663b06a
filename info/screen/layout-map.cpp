// Line-start tables and the column map of point's line.
#include "screen/layout-map.h"

#include <cstdlib>

#include "screen/layout.h"
#include "xalloc.h"

struct calc_closure {
  WINDOW *win;
  size_t line_starts_slots;
};

typedef void (*scan_callback)(void *closure, long cpos, size_t replen);

// Has to run before each store, as line_count is the next index to fill. On the first call
// x2nrealloc takes slots as given, so 100 entries; later it raises the number itself, and
// log_line_no follows to the same capacity.
static void
calc_closure_expand(calc_closure *cp)
{
  WINDOW *win = cp->win;
  if (win->line_count < cp->line_starts_slots)
    return;
  size_t slots = cp->line_starts_slots;
  if (!win->line_starts)
    slots = 100;
  win->line_starts =
      static_cast<char **>(x2nrealloc(win->line_starts, &slots, sizeof *win->line_starts));
  win->log_line_no =
      static_cast<size_t *>(xrealloc(win->log_line_no, slots * sizeof *win->log_line_no));
  cp->line_starts_slots = slots;
}

static int
_calc_line_starts(void *closure, size_t, size_t lline_index, const char *src_line, char *, size_t,
                  size_t)
{
  calc_closure *cp = static_cast<calc_closure *>(closure);
  calc_closure_expand(cp);
  WINDOW *win = cp->win;
  win->line_starts[win->line_count] = const_cast<char *>(src_line);
  win->log_line_no[win->line_count] = lline_index;
  win->line_count++;
  return 0;
}

// Overwrites the table pointers without freeing them, so the caller must have freed or saved the
// old ones; recalculate_line_starts frees them first.
void
calculate_line_starts(WINDOW *window)
{
  window->line_starts = nullptr;
  window->log_line_no = nullptr;
  window->line_count = 0;
  if (!window->node)
    return;
  calc_closure closure{window, 0};
  process_node_text(window, window->node->contents, 0, _calc_line_starts, &closure);
  // Makes room for the closing entry, even when the text gave no lines at all.
  calc_closure_expand(&closure);
  window->line_starts[window->line_count] = nullptr;
  window->log_line_no[window->line_count] = 0;
  // A new layout can change what a line number covers, so the cached column map is dropped.
  window_line_map_init(window);
}

void
recalculate_line_starts(WINDOW *window)
{
  free(window->line_starts);
  free(window->log_line_no);
  calculate_line_starts(window);
}

size_t
window_log_to_phys_line(WINDOW *window, size_t ln)
{
  if (ln > window->line_count)
    return 0;
  size_t i = ln;
  // Several screen rows can share one logical line: with log_line_no 0, 0, 1, 2 and ln 1, the
  // search starts at index 1 and returns 2.
  while (i < window->line_count && window->log_line_no[i] < ln)
    i++;
  return i;
}

namespace {

long
line_offset(WINDOW *window, size_t line)
{
  return window->line_starts[line] - window->node->contents;
}

}  // namespace

// Returns the last line that starts at or before point: starts 0, 10, 25 with point 12 give 1. The
// search begins at pagetop unless that line starts past point.
int
window_line_of_point(WINDOW *window)
{
  if (window->line_count == 0)
    return 0;
  size_t i = 0;
  if (window->pagetop >= 0 && static_cast<size_t>(window->pagetop) < window->line_count &&
      line_offset(window, static_cast<size_t>(window->pagetop)) <= window->point)
    i = static_cast<size_t>(window->pagetop);
  for (; i < window->line_count; i++)
    if (line_offset(window, i) > window->point)
      break;
  return i == 0 ? 0 : static_cast<int>(i - 1);
}

void
window_adjust_pagetop(WINDOW *window)
{
  if (!window->node)
    return;
  long line = -1;
  for (size_t i = 0; i < window->line_count && line_offset(window, i) <= window->point; i++)
    line = static_cast<long>(i);
  long top = window->pagetop;
  long height = window_rows(window);
  if (top <= line && line <= top + height - 1)
    return;

  long step = window_scroll_step;
  if (static_cast<unsigned long>(window_scroll_step) < window->height) {
    if (line < top && top - step <= line)
      top -= step;
    else if (line > top && line - (top + step) < height)
      top += step;
    else
      top = line - (height - 1) / 2;
  } else {
    top = line - (height - 1) / 2;
  }
  if (top < 0)
    top = 0;
  window->pagetop = static_cast<int>(top);
  window->flags |= WINDOW_NEEDS_UPDATE;
}

static void
line_map_init(LINE_MAP *map, NODE *node, int line)
{
  map->node = node;
  map->nline = static_cast<size_t>(line);
  map->used = 0;
}

static void
line_map_add(LINE_MAP *map, long pos)
{
  if (map->used == map->size) {
    if (!map->map)
      map->size = 80;
    map->map = static_cast<long *>(x2nrealloc(map->map, &map->size, sizeof *map->map));
  }
  map->map[map->used++] = pos;
}

// Adds one entry per screen column, so an index into the map is a column: a character three
// columns wide adds its offset three times, a zero-width one adds nothing.
static void
add_line_map(void *closure, long cpos, size_t replen)
{
  WINDOW *win = static_cast<WINDOW *>(closure);
  for (size_t i = 0; i < replen; i++)
    line_map_add(&win->line_map, cpos);
}

void
window_line_map_init(WINDOW *win)
{
  win->line_map.used = 0;
}

// Returns the offset just after the last piece walked. With phys 0 the walk ends at the next table
// entry; otherwise it goes on across wrapped rows to the newline or the node's end.
static long
window_scan_line(WINDOW *win, int line, int phys, scan_callback fun, void *closure)
{
  // A node without lines has no table entry to start from.
  if (!win->node || line < 0 || static_cast<size_t>(line) >= win->line_count)
    return 0;
  const char *contents = win->node->contents;
  const char *start = win->line_starts[line];
  const char *end = contents + win->node->nodelen;
  if (!phys && static_cast<size_t>(line) + 1 < win->line_count)
    end = win->line_starts[line + 1];
  long cpos = start - contents;
  size_t column = 0;

  mbi_iterator_t iter;
  mbi_init(iter, start, start <= end ? static_cast<size_t>(end - start) : 0);
  bool raw_escapes = window_shows_raw_escapes(win);
  while (mbi_avail(iter)) {
    LayoutPiece piece = layout_piece(iter, column, 0, raw_escapes);
    size_t width = piece.newline ? 1 : piece.columns;
    if (fun)
      fun(closure, cpos, width);
    column += width;
    cpos += static_cast<long>(piece.text_bytes);
    // A piece may cover more than one character, so the iterator is moved by bytes, and clearing
    // next_done makes it decode afresh there.
    iter.cur.ptr += piece.text_bytes;
    iter.next_done = false;
    if (piece.newline)
      break;
  }
  return cpos;
}

void
window_compute_line_map(WINDOW *win)
{
  int line = window_line_of_point(win);
  LINE_MAP *map = &win->line_map;
  if (map->node == win->node && map->nline == static_cast<size_t>(line) && map->used > 0)
    return;
  line_map_init(map, win->node, line);
  if (win->node)
    window_scan_line(win, line, 0, add_line_map, win);
}

// With map 100, 101, 101, 101, 102, point 101 gives column 3, the last one its character fills. A
// point inside a multibyte character sets *np to that character's start; with an empty map *np is
// left alone.
int
window_point_to_column(WINDOW *win, long point, long *np)
{
  window_compute_line_map(win);
  const LINE_MAP &map = win->line_map;
  if (map.used == 0 || point < map.map[0])
    return 0;
  size_t i = 0;
  while (i < map.used && map.map[i] <= point)
    i++;
  if (np)
    *np = map.map[i - 1];
  return static_cast<int>(i - 1);
}

int
window_get_cursor_column(WINDOW *window)
{
  return window_point_to_column(window, window->point, &window->point);
}

int
window_get_goal_column(WINDOW *window)
{
  if (!window->node)
    return -1;
  if (window->goal_column != static_cast<size_t>(-1))
    return static_cast<int>(window->goal_column);
  return window_get_cursor_column(window);
}

// The result is a distance in bytes from the line's start, and a goal past the end means the last
// column.
int
window_chars_to_goal(WINDOW *win, int goal)
{
  window_compute_line_map(win);
  const LINE_MAP &map = win->line_map;
  if (map.used == 0)
    return 0;
  if (goal < 0)
    goal = 0;
  if (static_cast<size_t>(goal) >= map.used)
    goal = static_cast<int>(map.used - 1);
  return static_cast<int>(map.map[goal] - map.map[0]);
}

long
window_end_of_line(WINDOW *win)
{
  if (!win->node)
    return 0;
  if (win->line_count == 0)
    return win->node->nodelen > 0 ? win->node->nodelen - 1 : 0;
  int line = window_line_of_point(win);
  // The scan ends just past the newline, so one less is the newline's own offset: "abc\n" at
  // offset 10 gives 14 - 1 = 13.
  return window_scan_line(win, line, 1, nullptr, nullptr) - 1;
}
