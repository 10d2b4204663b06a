// The line reader: one line of prompt and answer, edited by a nested run of
// the command loop while the echo area is the active window.
#include "session/echo-area.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <sys/select.h>
#include <vector>

#include "i18n.h"
#include "mbiter.h"
#include "mbstring.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/layout.h"
#include "session/completion.h"
#include "session/history.h"
#include "session/input.h"
#include "session/loop.h"
#include "store/internal-node.h"
#include "store/references.h"
#include "terminated-array.h"
#include "xalloc.h"

static int echo_area_stack_contains_completions_p();

char input_line[EA_MAX_INPUT + 3];
static const char *input_line_prompt = nullptr;
int input_line_beg = 0;
int input_line_point = 0;
int input_line_end = 0;
NODE input_line_node = {nullptr, nullptr, nullptr, input_line, EA_MAX_INPUT + 1, 0, 0, NF_INTERNAL};

int echo_area_is_active = 0;
int info_aborted_echo_area = 0;

WINDOW *calling_window = nullptr;
NODE *calling_window_node = nullptr;
static long calling_window_point = 0;
static long calling_window_pagetop = 0;

namespace {

// The state of a read that another read interrupted.
struct PUSHED_EA {
  char *line;
  const char *prompt;
  REFERENCE **comp_items;
  int point, beg, end;
  int must_complete;
  NODE node;
  WINDOW *compwin;
};

PUSHED_EA **pushed_echo_areas = nullptr;
int pushed_echo_areas_index = 0;
int pushed_echo_areas_slots = 0;

// Prompts that embed outside text are shortened in the middle, so that
// their opening and closing words, and room for an answer, stay in the
// echo area's one row; the byte limits keep any prompt well inside the line.
const int max_prompt_length = 160;
const int prompt_tail_length = 40;
const int prompt_tail_columns = 20;

struct prompt_char {
  size_t offset, bytes;
  int columns;
};

// The prompt's characters with the columns the echo area shows them in, so
// a control byte counts as its caret form.
std::vector<prompt_char>
prompt_chars(const std::string &text)
{
  std::vector<prompt_char> chars;
  size_t hpos = 0;
  mbi_iterator_t iter;
  mbi_init(iter, text.data(), text.size());
  while (mbi_avail(iter)) {
    LayoutPiece piece = layout_piece(iter, hpos, 0, window_shows_raw_escapes(the_echo_area));
    int columns = piece.newline ? 1 : static_cast<int>(piece.columns);
    chars.push_back(
        {static_cast<size_t>(mbi_cur_ptr(iter) - text.data()), piece.text_bytes, columns});
    hpos += static_cast<size_t>(columns);
    iter.cur.ptr += piece.text_bytes;
    iter.next_done = false;
  }
  return chars;
}

std::string
fitted_prompt(const char *prompt)
{
  std::string text = prompt ? prompt : "";
  long width = the_echo_area ? static_cast<long>(the_echo_area->width) : 80;
  // A third of the row, at least a few columns, stays for the answer.
  long room = width / 3 > 4 ? width / 3 : 4;
  long limit = width - room > 5 ? width - room : 5;
  std::vector<prompt_char> chars = prompt_chars(text);
  long columns = 0;
  for (const prompt_char &c : chars)
    columns += c.columns;
  if (columns <= limit && text.size() <= static_cast<size_t>(max_prompt_length))
    return text;

  long tail_columns = std::min<long>(prompt_tail_columns, (limit - 3) / 2);
  long head_columns = limit - 3 - tail_columns;
  size_t tail = text.size(), tail_bytes = 0;
  for (long used = 0, i = static_cast<long>(chars.size()) - 1; i >= 0; i--) {
    const prompt_char &c = chars[static_cast<size_t>(i)];
    if (used + c.columns > tail_columns || tail_bytes + c.bytes > prompt_tail_length)
      break;
    used += c.columns;
    tail_bytes += c.bytes;
    tail = c.offset;
  }
  size_t head = 0;
  size_t head_limit = max_prompt_length - 3 - tail_bytes;
  long used = 0;
  for (const prompt_char &c : chars) {
    if (c.offset >= tail || used + c.columns > head_columns || c.offset + c.bytes > head_limit)
      break;
    used += c.columns;
    head = c.offset + c.bytes;
  }
  return text.substr(0, head) + "..." + text.substr(tail);
}

bool
in_window_chain(WINDOW *window)
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w == window)
      return true;
  return false;
}

void
record_calling_window(WINDOW *window)
{
  calling_window = window;
  window_kept_by_resize = window;
  calling_window_node = window->node;
  calling_window_point = window->point;
  calling_window_pagetop = window->pagetop;
}

// The listing was put into the window that asked: its entries leave the
// window's history, and the window shows again what it showed before.
void
give_back_calling_window()
{
  INFO_WINDOW *iw = get_info_window_of_window(calling_window);
  if (!iw)
    return;
  // The record is only compared: commands run during the read may have
  // freed it.
  bool same = false;
  for (int i = iw->nodes_index - 1; i >= 0; i--) {
    NODE *node = iw->nodes[i];
    if (iw->nodes_index > 1 && internal_info_node_p(node) && node->nodename &&
        strcmp(node->nodename, compwin_name) == 0)
      history_remove_entry(iw, i);
  }
  if (iw->nodes_index == 0)
    return;
  NODE *node = iw->nodes[iw->current];
  same = node == calling_window_node;
  window_set_node_of_window(calling_window, node);
  calling_window->point = same ? calling_window_point : iw->points[iw->current];
  calling_window->pagetop =
      static_cast<int>(same ? calling_window_pagetop : iw->pagetops[iw->current]);
  window_adjust_pagetop(calling_window);
}

// Removes a listing window that a finished read leaves behind, keeping the
// text of the window below it where it stands on the screen.
void
remove_listing_window(WINDOW *listing)
{
  WINDOW *next = listing->next;
  int first = 0, last = 0, pagetop = 0;
  if (next) {
    first = static_cast<int>(next->first_row);
    last = first + static_cast<int>(next->height);
    pagetop = next->pagetop;
  }
  int height = static_cast<int>(listing->height);
  if (listing == echo_area_completions_window)
    echo_area_completions_window = nullptr;
  info_delete_window_internal(listing);
  if (in_window_chain(listing))
    return;
  // Only a window below that took the rows moves up; when the window above
  // took them, the text below stands where it was and is not redrawn.
  if (next && static_cast<int>(next->first_row) != first) {
    display_scroll_display(first, last, -(height + 1));
    next->pagetop = pagetop;
  }
  display_update_display(windows);
}

// The end of a read: back to the window that asked.  A question asked from
// the echo area itself, inside another read, goes back to that read.
void
leave_echo_area(WINDOW *asker)
{
  echo_area_is_active--;
  if (asker == the_echo_area && echo_area_is_active)
    active_window = the_echo_area;
  else if (calling_window && in_window_chain(calling_window))
    active_window = calling_window;
  else
    active_window = windows;
  restore_calling_window();
  echo_area_keep_calling_window();
  display_cursor_at_point(active_window);
  fflush(stdout);
}

// The read's own copy of the items to complete over: commands run during
// the read may free or replace the caller's list.
REFERENCE **
copy_items(REFERENCE **items)
{
  if (!items)
    return nullptr;
  size_t n = 0;
  while (items[n])
    n++;
  REFERENCE **copy = static_cast<REFERENCE **>(xmalloc((n + 1) * sizeof(REFERENCE *)));
  for (size_t i = 0; i < n; i++)
    copy[i] = info_copy_reference(items[i]);
  copy[n] = nullptr;
  return copy;
}

}  // namespace

size_t
echo_area_char_floor(const char *text, size_t len, size_t at)
{
  if (at >= len)
    return len;
  size_t start = 0;
  mbi_iterator_t iter;
  for (mbi_init(iter, text, len); mbi_avail(iter); mbi_advance(iter)) {
    size_t here = static_cast<size_t>(mbi_cur_ptr(iter) - text);
    if (here > at)
      break;
    start = here;
  }
  return start;
}

namespace {

// A resize may delete the window a read was started from, or the one the
// last read answered to.
void
window_deleted_by_resize(WINDOW *window)
{
  echo_area_inform_of_deleted_window(window);
}

}  // namespace

void
initialize_input_line(const char *prompt)
{
  window_deleted_notifier = window_deleted_by_resize;
  input_line_prompt = prompt;
  std::string text = fitted_prompt(prompt);
  memcpy(input_line, text.data(), text.size());
  input_line_beg = input_line_point = input_line_end = static_cast<int>(text.size());
}

void
echo_area_initialize_node()
{
  for (int i = input_line_end; i <= EA_MAX_INPUT; i++)
    input_line[i] = ' ';
  input_line[EA_MAX_INPUT + 1] = '\n';
  window_set_node_of_window(the_echo_area, &input_line_node);
  input_line[input_line_end] = '\n';
}

static char *
echo_area_after_read()
{
  if (info_aborted_echo_area) {
    info_aborted_echo_area = 0;
    return nullptr;
  }
  size_t len = static_cast<size_t>(input_line_end - input_line_beg);
  char *answer = static_cast<char *>(xmalloc(len + 1));
  memcpy(answer, input_line + input_line_beg, len);
  answer[len] = '\0';
  return answer;
}

void
remember_calling_window(WINDOW *window)
{
  // The echo area is no window of the chain for the read to go back to.
  if (!window || window == the_echo_area)
    return;
  if (completions_window_p(window) && (window->next || window->prev))
    return;
  record_calling_window(window);
}

void
restore_calling_window()
{
  if (!calling_window)
    return;
  WINDOW *listing = nullptr;
  for (WINDOW *win = windows; win; win = win->next) {
    if (completions_window_p(win))
      listing = win;
    if (win == calling_window && listing == win) {
      give_back_calling_window();
      listing = nullptr;
      break;
    }
  }
  if (listing && (listing->next || listing->prev) && !echo_area_stack_contains_completions_p())
    remove_listing_window(listing);
}

void
echo_area_keep_calling_window()
{
  window_kept_by_resize = echo_area_is_active ? calling_window : nullptr;
}

void
echo_area_inform_of_deleted_window(WINDOW *window)
{
  if (window == echo_area_completions_window)
    echo_area_completions_window = nullptr;
  if (window != calling_window)
    return;
  // The record outlives the read, but not the window: with no read to
  // answer to, no other window is recorded in its place.
  if (!echo_area_is_active) {
    calling_window = nullptr;
    calling_window_node = nullptr;
    return;
  }
  WINDOW *next = active_window != the_echo_area ? active_window : windows;
  remember_calling_window(next);
  if (calling_window != window)
    return;
  // A listing would not be recorded; any window that exists serves.
  WINDOW *chosen = windows;
  for (WINDOW *w = windows; w; w = w->next)
    if (!completions_window_p(w)) {
      chosen = w;
      break;
    }
  record_calling_window(chosen);
}

static void
push_echo_area()
{
  PUSHED_EA *pushed = static_cast<PUSHED_EA *>(xzalloc(sizeof(PUSHED_EA)));
  pushed->line = static_cast<char *>(xmalloc(static_cast<size_t>(input_line_end) + 1));
  memcpy(pushed->line, input_line, static_cast<size_t>(input_line_end));
  pushed->line[input_line_end] = '\0';
  pushed->prompt = input_line_prompt;
  pushed->comp_items = echo_area_completion_items;
  pushed->point = input_line_point;
  pushed->beg = input_line_beg;
  pushed->end = input_line_end;
  pushed->must_complete = echo_area_must_complete_p;
  pushed->node = input_line_node;
  pushed->compwin = echo_area_completions_window;

  append_terminated(pushed_echo_areas, pushed_echo_areas_index, pushed_echo_areas_slots, pushed, 4);

  echo_area_completion_items = nullptr;
}

static void
pop_echo_area()
{
  if (pushed_echo_areas_index == 0)
    return;
  PUSHED_EA *pushed = pushed_echo_areas[--pushed_echo_areas_index];
  pushed_echo_areas[pushed_echo_areas_index] = nullptr;

  memcpy(input_line, pushed->line, static_cast<size_t>(pushed->end));
  input_line_prompt = pushed->prompt;
  input_line_point = pushed->point;
  input_line_beg = pushed->beg;
  input_line_end = pushed->end;
  input_line_node = pushed->node;
  echo_area_completion_items = pushed->comp_items;
  echo_area_must_complete_p = pushed->must_complete;
  echo_area_completions_window = pushed->compwin;
  completions_must_be_rebuilt();
  if (echo_area_completions_window && !in_window_chain(echo_area_completions_window))
    echo_area_completions_window = nullptr;
  free(pushed->line);
  free(pushed);
  // The inner answer may have been longer: blank out what is left of it.
  echo_area_initialize_node();
}

static int
echo_area_stack_contains_completions_p()
{
  for (int i = 0; i < pushed_echo_areas_index; i++)
    if (pushed_echo_areas[i]->compwin)
      return 1;
  return 0;
}

static int
pause_or_input()
{
  if (info_input_pending_p() || info_any_buffered_input_p())
    return 1;
  int fd = fileno(info_input_stream ? info_input_stream : stdin);
  fd_set fds;
  FD_ZERO(&fds);
  FD_SET(fd, &fds);
  struct timeval limit = {2, 0};
  return select(fd + 1, &fds, nullptr, nullptr, &limit) > 0;
}

void
echo_area_prep_read()
{
  if (the_echo_area->node != &input_line_node)
    echo_area_initialize_node();
  input_line[input_line_end] = '\n';
  // Editing moved the end of the line: lay it out again before drawing.
  recalculate_line_starts(the_echo_area);
  the_echo_area->point = input_line_point;
  window_adjust_pagetop(the_echo_area);
  display_update_one_window(the_echo_area);
  display_cursor_at_point(active_window);
}

void
echo_area_write_note(const char *message)
{
  std::string text = message ? message : "";
  std::string::size_type newline = text.find('\n');
  if (newline != std::string::npos)
    text.resize(newline);

  if (!echo_area_is_active) {
    // Nothing is being edited: the note replaces what the last read left.
    input_line_beg = input_line_point = input_line_end = 0;
  }
  echo_area_initialize_node();

  const char *blank = echo_area_is_active ? " " : "";
  // The note and its NUL end within the line; the message gives way first.
  size_t room = EA_MAX_INPUT + 2 - static_cast<size_t>(input_line_end);
  size_t fixed = strlen(blank) + 3 + 1;
  size_t keep = room > fixed ? room - fixed : 0;
  if (text.size() > keep)
    text.resize(keep);
  snprintf(input_line + input_line_end, room, "%s[%s]\n", blank, text.c_str());
}

void
inform_in_echo_area(const char *message)
{
  echo_area_write_note(message);
  recalculate_line_starts(the_echo_area);
  the_echo_area->point = input_line_point;
  window_adjust_pagetop(the_echo_area);
  display_update_one_window(the_echo_area);
  display_cursor_at_point(active_window);
  fflush(stdout);

  pause_or_input();
  echo_area_initialize_node();
  if (echo_area_is_active) {
    // The note goes from the screen as it went from the line, also while
    // the rest of a key sequence is awaited.
    echo_area_prep_read();
    fflush(stdout);
  } else {
    // No read will redraw the line before the next key.
    display_update_one_window(the_echo_area);
    display_cursor_at_point(active_window);
    fflush(stdout);
  }
}

char *
info_read_in_echo_area(WINDOW *&window, const char *prompt)
{
  // window may be active_window itself, which the read changes.
  WINDOW *asker = window;
  if (echo_area_is_active)
    push_echo_area();
  initialize_input_line(prompt);
  echo_area_initialize_node();
  remember_calling_window(asker);
  echo_area_is_active++;
  active_window = the_echo_area;

  info_read_and_dispatch();

  leave_echo_area(asker);
  // The asker may have been deleted during the read: the caller goes on in
  // the window the read ended in.
  window = active_window;
  char *answer = echo_area_after_read();
  if (echo_area_is_active)
    pop_echo_area();
  return answer;
}

char *
info_read_completing_internal(WINDOW *&window, const char *prompt, REFERENCE **items,
                              int must_complete)
{
  WINDOW *asker = window;
  items = copy_items(items);
  if (echo_area_is_active)
    push_echo_area();
  echo_area_must_complete_p = must_complete;
  initialize_input_line(prompt);
  echo_area_initialize_node();
  remember_calling_window(asker);
  echo_area_completion_items = items;
  completions_must_be_rebuilt();

  active_window = the_echo_area;
  echo_area_is_active++;
  window_line_map_init(the_echo_area);

  char *answer;
  for (;;) {
    info_read_and_dispatch();
    answer = echo_area_after_read();
    if (!echo_area_must_complete_p || !answer || !*answer || !items || !items[0] ||
        quit_info_immediately)
      break;
    build_completions();
    const char *label = nullptr;
    if (completions_found_index == 1) {
      label = completions_found[0]->label;
    } else {
      // A byte-exact label comes first, so that of Alpha and alpha each
      // can be chosen.
      for (int i = 0; i < completions_found_index && !label; i++)
        if (strcmp(completions_found[i]->label, answer) == 0)
          label = completions_found[i]->label;
      for (int i = 0; i < completions_found_index && !label; i++)
        if (mbscasecmp(completions_found[i]->label, answer) == 0)
          label = completions_found[i]->label;
    }
    if (label) {
      free(answer);
      answer = xstrdup(label);
      break;
    }
    free(answer);
    inform_in_echo_area(completions_found_index == 0 ? _("No completions") : _("Not complete"));
  }

  leave_echo_area(asker);
  window = active_window;
  echo_area_completion_items = nullptr;
  completions_must_be_rebuilt();
  completions_found_index = 0;
  if (completions_found)
    completions_found[0] = nullptr;
  LCD_completion = nullptr;
  info_free_references(items);
  if (echo_area_is_active)
    pop_echo_area();
  return answer;
}

char *
info_read_completing_in_echo_area(WINDOW *&window, const char *prompt, REFERENCE **items)
{
  return info_read_completing_internal(window, prompt, items, 1);
}

char *
info_read_maybe_completing(WINDOW *&window, const char *prompt, REFERENCE **items)
{
  return info_read_completing_internal(window, prompt, items, 0);
}
