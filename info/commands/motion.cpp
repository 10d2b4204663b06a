// Cursor motion: point moves by display lines, characters and words, to the
// ends of a line or of the node, and to a row of the window; line,
// character and word motion walk on to the next or previous node at an edge.
#include "commands/motion.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "commands/walk.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/pagetop.h"
#include "screen/window.h"
#include "session/loop.h"
#include "store/diag.h"

namespace {

long
line_start_offset(WINDOW *window, long line)
{
  return window->line_starts[line] - window->node->contents;
}

// The column map of point's display line, rebuilt when point moved away.
const LINE_MAP &
point_line_map(WINDOW *window)
{
  window_compute_line_map(window);
  return window->line_map;
}

// Point moves to the start of the next display line; 1 on the last one.
int
point_next_line(WINDOW *window)
{
  long line = window_line_of_point(window);
  if (line + 1 >= window_lines(window))
    return 1;
  window->point = line_start_offset(window, line + 1);
  window_compute_line_map(window);
  return 0;
}

// Point moves to the start of the previous display line; 1 on the first.
// Lines that start where point's line starts (a character split over the
// lines of a very narrow window) are passed, or point would stay put.
int
point_prev_line(WINDOW *window)
{
  long line = window_line_of_point(window);
  if (line <= 0 || window_lines(window) == 0)
    return 1;
  long here = line_start_offset(window, line);
  long prev = line - 1;
  while (prev >= 0 && line_start_offset(window, prev) >= here)
    prev--;
  if (prev < 0)
    return 1;
  window->point = line_start_offset(window, prev);
  window_compute_line_map(window);
  return 0;
}

int
point_forward_char(WINDOW *window)
{
  int column = window_point_to_column(window, window->point, nullptr);
  const LINE_MAP &map = point_line_map(window);
  if (static_cast<size_t>(column) + 1 < map.used) {
    window->point = map.map[column + 1];
    return 0;
  }
  return point_next_line(window);
}

int
point_backward_char(WINDOW *window)
{
  int column = window_point_to_column(window, window->point, nullptr);
  const LINE_MAP &map = point_line_map(window);
  if (map.used == 0)
    return point_prev_line(window);
  long here = map.map[column];
  while (column >= 0 && map.map[column] == here)
    column--;
  if (column >= 0) {
    window->point = map.map[column];
    return 0;
  }
  if (point_prev_line(window))
    return 1;
  const LINE_MAP &prev = point_line_map(window);
  if (prev.used > 0)
    window->point = prev.map[prev.used - 1];
  return 0;
}

// How the character at an offset counts for word motion.
struct word_char {
  bool valid;  // decodes to a wide character
  bool word;   // and that character is alphanumeric
};

word_char
char_at(WINDOW *window, long offset)
{
  NODE *node = window->node;
  if (offset < 0 || offset >= node->nodelen)
    return {true, false};
  mbstate_t state{};
  wchar_t wc = 0;
  size_t n =
      mbrtowc(&wc, node->contents + offset, static_cast<size_t>(node->nodelen - offset), &state);
  if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2))
    return {false, false};
  return {true, iswalnum(static_cast<wint_t>(wc)) != 0};
}

// A position in the display lines: a column of point's line map.  Crossing
// to another line moves point to that line's start, as the steps require.
struct word_cursor {
  WINDOW *window;
  long column;

  long offset() const { return window->line_map.map[column]; }
  word_char at() const { return char_at(window, offset()); }

  // The next character; false when that would leave the node.
  bool forward()
  {
    const LINE_MAP &map = point_line_map(window);
    long here = offset();
    while (static_cast<size_t>(column) < map.used && map.map[column] == here)
      column++;
    while (static_cast<size_t>(column) >= map.used) {
      if (point_next_line(window))
        return false;
      column = 0;
    }
    return true;
  }

  // The previous character's first column; false at the node's first line.
  bool backward()
  {
    const LINE_MAP &map = point_line_map(window);
    long here = offset();
    while (column >= 0 && map.map[column] == here)
      column--;
    if (column < 0) {
      do {
        if (point_prev_line(window))
          return false;
      } while (point_line_map(window).used == 0);
      column = static_cast<long>(window->line_map.used) - 1;
    }
    here = offset();
    while (column > 0 && window->line_map.map[column - 1] == here)
      column--;
    return true;
  }

  bool first_of_line() const { return offset() == window->line_map.map[0]; }

  // Passes characters that decode and are no word characters.
  bool skip_ws_forward()
  {
    for (word_char c = at(); c.valid && !c.word; c = at())
      if (!forward())
        return false;
    return true;
  }

  bool skip_ws_backward()
  {
    for (word_char c = at(); c.valid && !c.word; c = at())
      if (!backward())
        return false;
    return true;
  }
};

// The cursor on point's character, with point moved to its first byte.
bool
cursor_at_point(WINDOW *window, word_cursor *cursor)
{
  cursor->window = window;
  if (!window->node || window->line_count == 0)
    return false;
  cursor->column = window_point_to_column(window, window->point, &window->point);
  return point_line_map(window).used > 0;
}

int
point_forward_word(WINDOW *window)
{
  word_cursor cursor;
  if (!cursor_at_point(window, &cursor) || !cursor.skip_ws_forward())
    return 1;
  // A byte that does not decode would otherwise hold point in place.
  if (!cursor.at().valid && !cursor.forward())
    return 1;
  while (cursor.at().word)
    if (!cursor.forward())
      return 1;
  if (!cursor.skip_ws_forward())
    return 1;
  window->point = cursor.offset();
  return 0;
}

int
point_backward_word(WINDOW *window)
{
  word_cursor cursor;
  if (!cursor_at_point(window, &cursor) || !cursor.backward() || !cursor.skip_ws_backward())
    return 1;
  long word_start = -1;
  for (;;) {
    if (!cursor.at().word) {
      if (word_start >= 0)
        window->point = word_start;
      return 0;
    }
    word_start = cursor.offset();
    if (cursor.first_of_line()) {
      const char *contents = window->node->contents;
      if (word_start > 1 && contents[word_start - 1] == '\n') {
        window->point = word_start;
        return 0;
      }
      // A wrapped line continues the word of the line before it.
      if (!cursor.backward())
        return 1;
      continue;
    }
    cursor.backward();
  }
}

// The last page of the node comes into view after a move into it from
// behind.
void
show_last_page(WINDOW *window)
{
  if (window_lines(window) > window_rows(window))
    window->pagetop = static_cast<int>(window_lines(window) - window_rows(window));
  window->flags |= WINDOW_NEEDS_UPDATE;
}

bool
walk_forward(WINDOW *window)
{
  return cursor_movement_scrolls_p &&
         forward_move_node_structure(window, info_scroll_behaviour) == 0;
}

bool
walk_backward(WINDOW *window)
{
  return cursor_movement_scrolls_p &&
         backward_move_node_structure(window, info_scroll_behaviour) == 0;
}

}  // namespace

void
info_show_point(WINDOW *window)
{
  int old = window->pagetop;
  window_adjust_pagetop(window);
  if (window->pagetop != old) {
    int wanted = window->pagetop;
    window->pagetop = old;
    set_window_pagetop(window, wanted);
  }
  if (window->flags & WINDOW_NEEDS_UPDATE)
    display_update_one_window(window);
  display_cursor_at_point(window);
}

void
move_to_new_line(int old, int new_line, WINDOW *window)
{
  if (old == -1) {
    info_error("%s", msg_cant_find_point);
    return;
  }
  if (new_line < 0 || new_line >= window_lines(window))
    return;
  int goal = window_get_goal_column(window);
  window->goal_column = static_cast<size_t>(goal);
  window->point = line_start_offset(window, new_line);
  window->point += window_chars_to_goal(window, goal);
  info_show_point(window);
}

void
internal_next_line(WINDOW *window, int count, unsigned char key)
{
  if (count >= 0 && count < window_lines(window))
    info_next_line(window, count, key);
}

void
move_to_logical_line(WINDOW *window, int line_number)
{
  if (line_number <= 0 || window->line_count == 0)
    return;
  // Wrapped lines above the target take more than one display line each.
  size_t line = window_log_to_phys_line(window, static_cast<size_t>(line_number) - 1);
  if (line < window->line_count)
    internal_next_line(window, static_cast<int>(line), 0);
}

void
info_next_line(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_prev_line(window, -count, key);
    return;
  }
  long n = count;
  while (n > 0) {
    int old = window_line_of_point(window);
    // A node without lines still uses up one line of the count.
    long step = std::max(1L, std::min(n, window_lines(window) - old));
    n -= step;
    long target = old + step;
    if (target >= window_lines(window)) {
      if (!cursor_movement_scrolls_p) {
        // A long move that may not leave the node still reaches its end.
        if (old + 1 < window_lines(window))
          move_to_new_line(old, static_cast<int>(window_lines(window) - 1), window);
        break;
      }
      // A walk that refused has said why; the move ends where it stood.
      if (forward_move_node_structure(window, info_scroll_behaviour))
        break;
      move_to_new_line(0, 0, window);
    } else {
      move_to_new_line(old, static_cast<int>(target), window);
    }
  }
}

void
info_prev_line(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_next_line(window, -count, key);
    return;
  }
  long n = count;
  while (n > 0) {
    int old = window_line_of_point(window);
    long step = std::min(n, static_cast<long>(old) + 1);
    n -= step;
    long target = old - step;
    if (target < 0 && cursor_movement_scrolls_p) {
      if (backward_move_node_structure(window, info_scroll_behaviour))
        break;
      if (window_lines(window) > window_rows(window))
        set_window_pagetop(window, static_cast<int>(window_lines(window) - window_rows(window)));
      int last = static_cast<int>(window_lines(window));
      move_to_new_line(last, last - 1, window);
    } else if (target < 0) {
      if (old > 0)
        move_to_new_line(old, 0, window);
      break;
    } else {
      move_to_new_line(old, static_cast<int>(target), window);
    }
  }
}

void
info_end_of_line(WINDOW *window, int, unsigned char)
{
  if (!window->node)
    return;
  long end = window_end_of_line(window);
  if (end != window->point) {
    window->point = end;
    info_show_point(window);
  }
}

void
info_beginning_of_line(WINDOW *window, int, unsigned char)
{
  if (!window->node || window->line_count == 0)
    return;
  long started = window->point;
  long candidate;
  for (;;) {
    const LINE_MAP &map = point_line_map(window);
    candidate = map.used > 0 ? map.map[0] : line_start_offset(window, window_line_of_point(window));
    if (candidate == 0 || window->node->contents[candidate - 1] == '\n')
      break;
    if (point_prev_line(window))
      break;
  }
  if (candidate != started) {
    window->point = candidate;
    info_show_point(window);
  } else {
    window->point = started;
  }
}

void
info_forward_char(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_backward_char(window, -count, key);
    return;
  }
  if (!window->node)
    return;
  for (; count > 0; count--) {
    if (!point_forward_char(window))
      continue;
    if (!walk_forward(window)) {
      window->point = window->node->nodelen > 0 ? window->node->nodelen - 1 : 0;
      break;
    }
    window->point = 0;
  }
  info_show_point(window);
}

void
info_backward_char(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_forward_char(window, -count, key);
    return;
  }
  if (!window->node)
    return;
  for (; count > 0; count--) {
    if (!point_backward_char(window))
      continue;
    if (!walk_backward(window)) {
      window->point = 0;
      break;
    }
    window->point = window->node->nodelen > 0 ? window->node->nodelen - 1 : 0;
    show_last_page(window);
  }
  info_show_point(window);
}

void
info_forward_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_backward_word(window, -count, key);
    return;
  }
  if (!window->node)
    return;
  for (; count > 0; count--) {
    if (!point_forward_word(window))
      continue;
    if (!walk_forward(window))
      break;
    window->point = 0;
  }
  info_show_point(window);
}

void
info_backward_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_forward_word(window, -count, key);
    return;
  }
  if (!window->node)
    return;
  for (; count > 0; count--) {
    if (!point_backward_word(window))
      continue;
    if (!walk_backward(window))
      break;
    show_last_page(window);
    window->point = window->node->nodelen;
  }
  info_show_point(window);
}

void
info_beginning_of_node(WINDOW *window, int, unsigned char)
{
  window->point = 0;
  window->pagetop = 0;
  window->flags |= WINDOW_NEEDS_UPDATE;
}

void
info_end_of_node(WINDOW *window, int, unsigned char)
{
  if (!window->node)
    return;
  window->point = window->node->nodelen > 0 ? window->node->nodelen - 1 : 0;
  info_show_point(window);
}

void
info_move_to_window_line(WINDOW *window, int count, unsigned char)
{
  if (!window->node || window->line_count == 0)
    return;
  long top = window->pagetop;
  long line;
  if (count == 1 && !info_explicit_arg)
    line = top + window_rows(window) / 2;
  else if (count < 0)
    line = top + window_rows(window) + count;
  else
    line = top + count;
  if (line > top + window_rows(window) - 1)
    line = top + window_rows(window) - 1;
  if (line < top)
    line = top;
  if (line >= window_lines(window))
    line = window_lines(window) - 1;
  window->point = line_start_offset(window, line);
}
