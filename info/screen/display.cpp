// Redisplay against the screen image, row by row.
#include "screen/display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "mbiter.h"
#include "screen/layout-map.h"
#include "screen/layout.h"
#include "screen/modeline.h"
#include "screen/terminal.h"
#include "store/escapes.h"
#include "xalloc.h"

static int display_node_text(void *closure, size_t pline_index, size_t, const char *,
                             char *printed_line, size_t pl_index, size_t pl_count);

DISPLAY_LINE **the_display;
int display_inhibited;
int display_was_interrupted_p;
int (*display_input_waiting)();

namespace {

struct display_node_closure {
  WINDOW *win;
  DISPLAY_LINE **display;
};

bool
input_waiting()
{
  return display_input_waiting && display_input_waiting();
}

// Rows in the_display, so that rows past the image are never touched.
size_t display_rows;

// Null for a row outside the image or before the image exists; callers then leave the row alone.
DISPLAY_LINE *
image_row(long row)
{
  if (!the_display || row < 0 || static_cast<size_t>(row) >= display_rows)
    return nullptr;
  return the_display[row];
}

// Writes into the existing buffer, so text must already be allocated; make_display gives at least
// one byte even for width 0.
void
empty_row(DISPLAY_LINE *entry)
{
  entry->text[0] = '\0';
  entry->textlen = 0;
  entry->inverse = 0;
}

// Copies the bytes only: the caller sets textlen and inverse afterwards. text must not point into
// entry->text, which xrealloc may move.
void
store_row(DISPLAY_LINE *entry, const char *text, size_t len)
{
  entry->text = static_cast<char *>(xrealloc(entry->text, len + 1));
  memcpy(entry->text, text, len);
  entry->text[len] = '\0';
}

void
erase_row(long row)
{
  terminal_goto_xy(0, static_cast<int>(row));
  terminal_clear_to_eol();
}

bool
beyond_ascii(const char *text, size_t len)
{
  for (size_t i = 0; i < len; i++)
    if (static_cast<unsigned char>(text[i]) >= 0x80)
      return true;
  return false;
}

// The image may have rows below the windows' screen: the echo area's, on
// the terminal's last row.
bool
row_outside_screen(size_t row)
{
  return row >= display_rows;
}

}  // namespace

// The text buffers start uninitialised, so the rows must go through display_clear_display before
// they are read.
static DISPLAY_LINE **
make_display(int width, int height)
{
  size_t rows = height > 0 ? static_cast<size_t>(height) : 0;
  size_t cols = width > 0 ? static_cast<size_t>(width) : 0;
  auto display = static_cast<DISPLAY_LINE **>(xmalloc((rows + 1) * sizeof(DISPLAY_LINE *)));
  for (size_t i = 0; i < rows; i++) {
    display[i] = static_cast<DISPLAY_LINE *>(xmalloc(sizeof(DISPLAY_LINE)));
    display[i]->text = static_cast<char *>(xmalloc(cols + 1));
    display[i]->textlen = 0;
    display[i]->inverse = 0;
  }
  display[rows] = nullptr;
  return display;
}

static void
free_display(DISPLAY_LINE **display)
{
  if (!display)
    return;
  for (DISPLAY_LINE **row = display; *row; row++) {
    free((*row)->text);
    free(*row);
  }
  free(display);
}

void
display_initialize_display(int width, int height)
{
  free_display(the_display);
  the_display = make_display(width, height);
  display_rows = height > 0 ? static_cast<size_t>(height) : 0;
  display_clear_display(the_display);
}

void
display_clear_display(DISPLAY_LINE **display)
{
  if (!display)
    return;
  for (DISPLAY_LINE **row = display; *row; row++)
    empty_row(*row);
}

// An interrupted window keeps WINDOW_NEEDS_UPDATE, because display_update_one_window clears it
// only at its very end, so a later call takes it up again; unchanged rows already drawn match the
// image and are not resent. The echo area is updated even after an interruption.
void
display_update_display(WINDOW *window)
{
  display_was_interrupted_p = 0;
  for (WINDOW *w = window; w; w = w->next) {
    if ((w->flags & WINDOW_VISIBLE) && (w->flags & WINDOW_NEEDS_UPDATE) && w->height > 0) {
      display_update_one_window(w);
      if (display_was_interrupted_p)
        break;
    }
  }
  display_update_one_window(the_echo_area);
}

void
display_update_one_window(WINDOW *win)
{
  if (display_inhibited) {
    display_was_interrupted_p = 1;
    return;
  }
  if (!the_display || win->height == 0 || win->width == 0 || row_outside_screen(win->first_row))
    return;

  size_t lines = 0;
  if (win->node && win->line_starts && win->pagetop >= 0 &&
      static_cast<size_t>(win->pagetop) < win->line_count) {
    display_node_closure closure{win, the_display};
    lines = process_node_text(win, win->line_starts[win->pagetop], 1, display_node_text, &closure);
    if (display_was_interrupted_p)
      return;
  }

  // Blanks what an earlier, longer text left: with height 20 and 5 lines drawn, rows 5 to 19 are
  // checked, and only those with a non-zero textlen are erased.
  for (size_t i = lines; i < win->height; i++) {
    long row = static_cast<long>(win->first_row + i);
    DISPLAY_LINE *entry = image_row(row);
    if (entry && entry->textlen != 0) {
      empty_row(entry);
      erase_row(row);
    }
  }

  if (!(win->flags & WINDOW_NO_MODELINE)) {
    window_make_modeline(win);
    long row = static_cast<long>(win->first_row + win->height);
    DISPLAY_LINE *entry = image_row(row);
    if (entry && (!entry->inverse || strcmp(entry->text, win->modeline) != 0)) {
      terminal_goto_xy(0, static_cast<int>(row));
      // Filled to the last column, the line cannot be cleared after it; a
      // name whose bytes may show narrower than counted is drawn on an
      // empty row, as a full redraw draws it.
      if (beyond_ascii(win->modeline, strlen(win->modeline)))
        terminal_clear_to_eol();
      terminal_begin_inverse();
      terminal_put_text(win->modeline);
      terminal_end_inverse();
      store_row(entry, win->modeline, strlen(win->modeline));
      entry->inverse = 1;
      // A non-zero textlen lets the blanking loop erase this row if it later falls inside a
      // window's text area.
      entry->textlen = static_cast<int>(win->width);
    }
  }

  fflush(stdout);
  win->flags &= ~WINDOW_NEEDS_UPDATE;
}

// Sets *ppos to the byte offset in a of the first differing character. If a is a prefix of b that
// is alen: "abc" against "abcd" gives 3, so the caller has to compare the lengths as well.
static int
find_diff(const char *a, size_t alen, const char *b, size_t blen, int *ppos)
{
  mbi_iterator_t ia, ib;
  mbi_init(ia, a, alen);
  mbi_init(ib, b, blen);
  while (mbi_avail(ia) && mbi_avail(ib)) {
    if (mb_cmp(mbi_cur(ia), mbi_cur(ib)) != 0)
      break;
    mbi_advance(ia);
    mbi_advance(ib);
  }
  *ppos = static_cast<int>(mbi_cur_ptr(ia) - a);
  return 0;
}

// pline_index is the row within the window, pl_index the byte length of printed_line and pl_count
// its width in columns. Returns 1 at the window's last row or when input waits, else 0.
static int
display_node_text(void *closure, size_t pline_index, size_t, const char *, char *printed_line,
                  size_t pl_index, size_t pl_count)
{
  auto dc = static_cast<display_node_closure *>(closure);
  WINDOW *win = dc->win;
  long row = static_cast<long>(win->first_row + pline_index);
  DISPLAY_LINE *entry = pline_index < win->height ? image_row(row) : nullptr;

  if (entry) {
    size_t old_len = strlen(entry->text);
    int off;
    find_diff(printed_line, pl_index, entry->text, old_len, &off);
    // Only rows that changed are sent; a mode line row never counts as
    // holding the text line, whatever its text.
    bool same = !entry->inverse && static_cast<size_t>(off) == pl_index && old_len == pl_index &&
                static_cast<size_t>(entry->textlen) == pl_count;
    // A terminal may show bytes past ASCII narrower than they were counted
    // (a single-byte locale sends some raw), and a row drawn to its last
    // column cannot be cleared after it: such a row is drawn on an emptied
    // one, as a full redraw draws it.
    if (!same && (entry->inverse || (raw_escapes_p && strchr(entry->text, '\033')) ||
                  (entry->text[0] != '\0' && beyond_ascii(printed_line, pl_index)))) {
      erase_row(row);
      empty_row(entry);
    }
    if (!same && !(pl_count == 0 && entry->textlen == 0)) {
      terminal_goto_xy(0, static_cast<int>(row));
      if (pl_count > 0)
        terminal_put_text(printed_line);
      // The rest of the row is cleared only when the old text was wider: 10 columns over 30
      // clears, 30 over 10 does not.
      if (pl_count < win->width && static_cast<long>(pl_count) < entry->textlen)
        terminal_clear_to_eol();
      fflush(stdout);
      store_row(entry, printed_line, pl_index);
      entry->textlen = static_cast<int>(pl_count);
      entry->inverse = 0;
    }
  }

  // Asked only after the row has been drawn and stored, so stopping here leaves the image in step
  // with the screen.
  if (input_waiting()) {
    display_was_interrupted_p = 1;
    return 1;
  }
  return pline_index + 1 == win->height;
}

// Moves rows start to end - 1 by amount, down when positive, and the image with them, so that
// later updates compare against the moved rows. When it returns early, neither has changed.
void
display_scroll_display(int start, int end, int amount)
{
  if (!terminal_can_scroll || !the_display || input_waiting())
    return;
  terminal_scroll_terminal(start, end, amount);
  auto swap = [](long a, long b) {
    DISPLAY_LINE *ra = image_row(a), *rb = image_row(b);
    if (ra && rb)
      std::swap(the_display[a], the_display[b]);
  };
  auto clear = [](long row) {
    if (DISPLAY_LINE *entry = image_row(row))
      empty_row(entry);
  };
  // Upward, from the top: start 5, end 10, amount -2 moves rows 5-9 to 3-7 and marks rows 8 and 9
  // empty. Swapping pointers keeps each row in exactly one entry, which free_display needs to free
  // it once.
  if (amount <= 0) {
    for (long i = 0; i < end - start; i++)
      swap(start + amount + i, start + i);
    for (long row = end + amount; row < end; row++)
      clear(row);
  } else {
    // Downward, from the bottom: start 5, end 10, amount 2 moves rows 5-9 to 7-11 and marks 5 and
    // 6 empty.
    for (long i = 1; i <= end - start; i++)
      swap(end + amount - i, end - i);
    for (long row = start; row < start + amount; row++)
      clear(row);
  }
}

// Finds lines present in both the old and the new table and scrolls them to their new rows, so
// that fewer rows need drawing. Lines are matched by pointer: both tables must point into the same
// text, and old_starts must still be allocated.
void
display_scroll_line_starts(WINDOW *window, int old_pagetop, char **old_starts, int old_count)
{
  long top = old_pagetop;
  long height = window_rows(window);
  long last_new = top + height - 1;
  if (window_lines(window) < last_new + 1)
    last_new = window_lines(window) - 1;
  long last_old = top + height - 1;
  if (old_count < last_old + 1)
    last_old = old_count - 1;
  char **new_starts = window->line_starts;
  if (!old_starts || !new_starts)
    return;

  long k0 = 0;
  if (top < last_old && top < last_new)
    for (long i = top; i < last_old && i < last_new && old_starts[i] == new_starts[i]; i++)
      k0++;

  long shift = 0;
  long first_row = static_cast<long>(window->first_row);
  for (long o = top + k0; o < last_old; o++) {
    for (long n = top; n < last_new && o < last_old; n++) {
      if (old_starts[o] != new_starts[n])
        continue;
      long r = 0;
      while (o + r + 1 < last_old && n + r + 1 < last_new &&
             old_starts[o + r + 1] == new_starts[n + r + 1])
        r++;
      long start = first_row + o + shift - top;
      long amount = n - o - shift;
      long end = first_row + height;
      // Moving down, the range is shortened so that its last row lands on the window's last row,
      // not below it.
      if (amount > 0)
        end -= amount;
      if (end > start) {
        display_scroll_display(static_cast<int>(start), static_cast<int>(end),
                               static_cast<int>(amount));
        o += r;
        shift += amount;
      }
    }
  }
}

void
display_cursor_at_point(WINDOW *window)
{
  long row = window_line_of_point(window) - window->pagetop;
  // This may move point back to the start of its character, which is on the same line, so the row
  // found above still holds.
  long column = window_get_cursor_column(window);
  // The cursor never leaves its window, whatever point and pagetop say.
  long rows = window->height > 0 ? window_rows(window) : 1;
  if (row < 0)
    row = 0;
  if (row >= rows)
    row = rows - 1;
  long width = static_cast<long>(window->width);
  if (column >= width)
    column = width > 0 ? width - 1 : 0;
  if (column < 0)
    column = 0;
  terminal_goto_xy(static_cast<int>(column),
                   static_cast<int>(row + static_cast<long>(window->first_row)));
  fflush(stdout);
}
