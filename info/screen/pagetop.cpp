// The one routine that changes a window's top line, keeping point inside
// the window and moving the rows that stay on the screen.
#include "screen/pagetop.h"

#include <cstdlib>

#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/window.h"

void
window_point_to_top_line(WINDOW *window)
{
  if (!window->node || window->line_count == 0)
    return;
  long top = window->pagetop < window_lines(window) ? window->pagetop : window_lines(window) - 1;
  window->point = window->line_starts[top] - window->node->contents;
}

void
set_window_pagetop(WINDOW *window, int desired_top)
{
  long desired = desired_top;
  if (desired < 0)
    desired = 0;
  else if (desired > window_lines(window))
    desired = window_lines(window) - 1;
  if (desired < 0)
    desired = 0;
  if (desired == window->pagetop)
    return;

  long old = window->pagetop;
  window->pagetop = static_cast<int>(desired);
  long line = window_line_of_point(window);
  if (line < desired || line > desired + window_rows(window) - 1)
    window_point_to_top_line(window);
  window->flags |= WINDOW_NEEDS_UPDATE;

  // Rows that stay on the screen are moved by the terminal, not redrawn,
  // so a move of one line writes one new row.
  long amount = std::labs(desired - old);
  long height = window_rows(window);
  long first = static_cast<long>(window->first_row);
  if (amount < height && (height - amount) * 10 >= height) {
    if (desired > old)
      display_scroll_display(static_cast<int>(first + amount), static_cast<int>(first + height),
                             static_cast<int>(-amount));
    else
      display_scroll_display(static_cast<int>(first), static_cast<int>(first + height - amount),
                             static_cast<int>(amount));
  }
}
