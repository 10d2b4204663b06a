// Scrolling: the commands that change which display lines a window shows.
#include "commands/scroll.h"

#include <algorithm>
#include <cstdlib>

#include "commands/walk.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/pagetop.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "session/completion.h"
#include "session/echo-area.h"
#include "session/loop.h"

// Scroll commands work out a new top line for a window and hand it to set_window_pagetop. The
// paging commands pass a direction and a behaviour to _scroll_forward or _scroll_backward, which
// give negative counts to each other and walk to another node when a default screenful cannot
// move. Line and half-screen commands use move_top_down and move_top_up instead, which stay within
// the node. The default sizes are shared by all windows, so the set-window variants store theirs
// before scrolling.
static void _scroll_backward(WINDOW *window, int count, unsigned char key, int behaviour);

// Unset while not positive; a positive size outranks even a typed count, for paging in both
// directions.
int default_window_size = -1;
int default_scroll_size = -1;

namespace {

// A screenful keeps two lines of the old page, but always moves.
long
screenful(WINDOW *window)
{
  // 24 rows give a step of 22; 2 rows would give 0, hence the minimum of 1.
  long step = window_rows(window) - 2;
  return step > 0 ? step : 1;
}

// The half-screen size; a typed argument first becomes the fixed size.
long
half_screen(int count)
{
  // A typed count of zero or less is stored too, but fails the next test, so half the screen is
  // used again.
  if (info_explicit_arg)
    default_scroll_size = count;
  if (default_scroll_size > 0)
    return default_scroll_size;
  // Rounds up, and measures the whole screen, not the window: height 25 gives 13.
  return (static_cast<long>(the_screen->height) + 1) / 2;
}

void
move_top_down(WINDOW *window, long amount)
{
  long desired = window->pagetop + amount;
  // Keeps the last two lines in view: with 100 lines, top 90 plus 22 becomes 98. From top 99 that
  // limit lies above the page, so the test below stops a downward command from moving up.
  if (desired >= window_lines(window))
    desired = window_lines(window) - 2;
  if (desired >= window->pagetop)
    set_window_pagetop(window, static_cast<int>(desired));
}

void
move_top_up(WINDOW *window, long amount)
{
  long desired = window->pagetop - amount;
  set_window_pagetop(window, static_cast<int>(desired < 0 ? 0 : desired));
}

void
half_screen_scroll(WINDOW *window, int count, bool down)
{
  long size = half_screen(count);
  // The sign only picks the direction; the distance comes from half_screen.
  if (count < 0)
    down = !down;
  if (down)
    move_top_down(window, size);
  else
    move_top_up(window, size);
}

void
set_window_size(int count)
{
  if (info_explicit_arg)
    default_window_size = count;
}

}  // namespace

static void
_scroll_forward(WINDOW *window, int count, unsigned char key, int behaviour)
{
  if (count < 0) {
    _scroll_backward(window, -count, key, behaviour);
    return;
  }
  if (!window->node)
    return;
  long desired;
  bool whole_page = false;
  // Only an untyped count of 1 with no stored size means a screenful, and only a screenful may
  // leave the node.
  if (default_window_size > 0) {
    desired = window->pagetop + static_cast<long>(default_window_size);
  } else if (info_explicit_arg || count != 1) {
    desired = window->pagetop + static_cast<long>(count);
  } else {
    desired = window->pagetop + screenful(window);
    whole_page = true;
  }

  // With 100 lines and 24 rows, top 78 gives desired 100 and still scrolls, to 98; top 80 gives
  // 102 and tries the next node.
  long clamped = desired >= window_lines(window) ? window_lines(window) - 2 : desired;
  // In a window of a few rows the screenful step may never pass the last
  // line: a screenful that cannot move goes on as at the node's end.
  if (whole_page && (desired > window_lines(window) || clamped <= window->pagetop)) {
    // A nonzero result means the walk did not happen, so point goes to the end of this node
    // instead.
    if (forward_move_node_structure(window, behaviour))
      info_end_of_node(window, 1, key);
    return;
  }
  desired = clamped;
  if (desired < window->pagetop)
    return;
  set_window_pagetop(window, static_cast<int>(desired));
}

static void
_scroll_backward(WINDOW *window, int count, unsigned char key, int behaviour)
{
  if (count < 0) {
    _scroll_forward(window, -count, key, behaviour);
    return;
  }
  if (!window->node)
    return;
  long desired;
  bool whole_page = false;
  if (default_window_size > 0) {
    desired = window->pagetop - static_cast<long>(default_window_size);
  } else if (info_explicit_arg || count != 1) {
    desired = window->pagetop - static_cast<long>(count);
  } else {
    desired = window->pagetop - screenful(window);
    whole_page = true;
  }

  if (whole_page && desired < 0 && window->pagetop == 0) {
    // Moving to the end first brings the earlier node's last lines into view; point is then set on
    // that page's top line.
    if (backward_move_node_structure(window, behaviour) == 0 && cursor_movement_scrolls_p)
      info_end_of_node(window, 1, key);
    window_point_to_top_line(window);
    return;
  }
  if (desired < 0)
    desired = 0;
  set_window_pagetop(window, static_cast<int>(desired));
  window_point_to_top_line(window);
}

void
info_scroll_forward(WINDOW *window, int count, unsigned char key)
{
  _scroll_forward(window, count, key, info_scroll_behaviour);
}

void
info_scroll_forward_set_window(WINDOW *window, int count, unsigned char key)
{
  set_window_size(count);
  _scroll_forward(window, count, key, info_scroll_behaviour);
}

void
info_scroll_forward_page_only(WINDOW *window, int count, unsigned char key)
{
  // The behaviour matters only once a screenful cannot move; until then this scrolls like
  // info_scroll_forward.
  _scroll_forward(window, count, key, IS_PageOnly);
}

void
info_scroll_forward_page_only_set_window(WINDOW *window, int count, unsigned char key)
{
  set_window_size(count);
  _scroll_forward(window, count, key, IS_PageOnly);
}

void
info_scroll_backward(WINDOW *window, int count, unsigned char key)
{
  _scroll_backward(window, count, key, info_scroll_behaviour);
}

void
info_scroll_backward_set_window(WINDOW *window, int count, unsigned char key)
{
  set_window_size(count);
  _scroll_backward(window, count, key, info_scroll_behaviour);
}

void
info_scroll_backward_page_only(WINDOW *window, int count, unsigned char key)
{
  _scroll_backward(window, count, key, IS_PageOnly);
}

void
info_scroll_backward_page_only_set_window(WINDOW *window, int count, unsigned char key)
{
  set_window_size(count);
  _scroll_backward(window, count, key, IS_PageOnly);
}

void
info_down_line(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_up_line(window, -count, key);
    return;
  }
  move_top_down(window, count);
}

void
info_up_line(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    info_down_line(window, -count, key);
    return;
  }
  move_top_up(window, count);
}

void
info_scroll_half_screen_down(WINDOW *window, int count, unsigned char)
{
  half_screen_scroll(window, count, true);
}

void
info_scroll_half_screen_up(WINDOW *window, int count, unsigned char)
{
  half_screen_scroll(window, count, false);
}

void
info_redraw_display(WINDOW *window, int count, unsigned char)
{
  if ((count == 1 && !info_explicit_arg) || echo_area_is_active) {
    terminal_clear_screen();
    display_clear_display(the_display);
    // Clearing the screen wiped every window, so the whole chain must be redrawn, not just this
    // one.
    window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
    display_update_display(windows);
    return;
  }
  long rows = window_rows(window);
  // Negative counts run from the bottom: with 24 rows, -1 puts point's line on row 23, the last.
  long wanted = count < 0 ? rows + count : count;
  if (wanted > rows - 1)
    wanted = rows - 1;
  if (wanted < 0)
    wanted = 0;
  long line = window_line_of_point(window);
  if (line - window->pagetop == wanted)
    return;
  set_window_pagetop(window, static_cast<int>(line - wanted));
}

void
ea_scroll_completions_window(WINDOW *, int count, unsigned char key)
{
  WINDOW *compwin = get_internal_info_window(compwin_name);
  if (!compwin)
    compwin = calling_window ? calling_window : windows;
  info_scroll_forward(compwin, count, key);
}
