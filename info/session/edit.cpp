// The echo-area editing commands and the kill ring they share across reads.
#include "session/edit.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "i18n.h"
#include "screen/layout-map.h"
#include "screen/terminal.h"
#include "session/echo-area.h"
#include "session/input.h"
#include "session/loop.h"
#include "xalloc.h"

char **kill_ring = nullptr;
int kill_ring_index = 0;
static int kill_ring_slots = 0;
int kill_ring_loc = 0;
static int max_retained_kills = 15;
int echo_area_last_command_was_kill = 0;
COMMAND_FUNCTION *ea_last_executed_command = nullptr;

namespace {

// How many bytes the last yank put in, which is what a yank-pop takes out.
int last_yank_length = 0;

bool
word_byte(char c)
{
  return isalnum(static_cast<unsigned char>(c)) != 0;
}

// The bytes of the whole character that starts at AT in TEXT of LEN bytes,
// or 0 when none starts there (a stray or partial byte).
int
whole_character(const char *text, int at, int len)
{
  if (MB_CUR_MAX == 1)
    return 1;
  mbstate_t state{};
  size_t n = mbrlen(text + at, static_cast<size_t>(len - at), &state);
  if (n == 0)
    return 1;
  if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2))
    return 0;
  return static_cast<int>(n);
}

// The bytes of the character at AT when it takes no column of its own (a
// combining mark, drawn with the character before it), else 0.
int
mark_at(int at)
{
  if (MB_CUR_MAX == 1 || at >= input_line_end)
    return 0;
  mbstate_t state{};
  wchar_t wc;
  size_t n = mbrtowc(&wc, input_line + at, static_cast<size_t>(input_line_end - at), &state);
  if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2))
    return 0;
  return wcwidth(wc) == 0 ? static_cast<int>(n) : 0;
}

int
next_one(int at)
{
  int n = whole_character(input_line, at, input_line_end);
  return at + (n > 0 ? n : 1);
}

int
previous_one(int at)
{
  for (int len = 1; len <= MB_LEN_MAX && at - len >= input_line_beg; len++)
    if (whole_character(input_line, at - len, input_line_end) == len)
      return at - len;
  return at - 1;
}

// Point moves by characters, so no command leaves part of one behind; a
// character and the marks after it are one step, as the screen shows them
// in one place, and a stray byte counts as a character of its own.
int
next_character(int at)
{
  if (at >= input_line_end)
    return input_line_end;
  at = next_one(at);
  while (int n = mark_at(at))
    at += n;
  return at;
}

int
previous_character(int at)
{
  if (at <= input_line_beg)
    return input_line_beg;
  at = previous_one(at);
  while (at > input_line_beg && mark_at(at))
    at = previous_one(at);
  return at;
}

// The line changed: the echo area's column map no longer describes it.
void
line_changed()
{
  if (the_echo_area)
    window_line_map_init(the_echo_area);
}

// Puts one byte at point; false when the line is full.
bool
insert_byte(unsigned char key)
{
  if (input_line_end >= EA_MAX_INPUT)
    return false;
  memmove(input_line + input_line_point + 1, input_line + input_line_point,
          static_cast<size_t>(input_line_end - input_line_point));
  input_line[input_line_point] = static_cast<char>(key);
  input_line_point++;
  input_line_end++;
  line_changed();
  return true;
}

// Puts a character of several bytes at point whole, or rings the bell
// when the line has no room for all of them.
void
insert_character(const std::string &bytes)
{
  if (input_line_end + static_cast<int>(bytes.size()) > EA_MAX_INPUT) {
    terminal_ring_bell();
    return;
  }
  for (char c : bytes)
    insert_byte(static_cast<unsigned char>(c));
}

void
delete_bytes(int at, int count)
{
  memmove(input_line + at, input_line + at + count,
          static_cast<size_t>(input_line_end - at - count));
  input_line_end -= count;
  line_changed();
}

// Counts from the numeric argument are kept within the line.
int
clamp_steps(long count)
{
  return count > EA_MAX_INPUT + 1 ? EA_MAX_INPUT + 1 : static_cast<int>(count);
}

void
yank_current_entry()
{
  const char *text = kill_ring[kill_ring_loc];
  int len = static_cast<int>(strlen(text));
  last_yank_length = 0;
  // A line too full for the whole entry takes whole characters only.
  for (int at = 0; at < len;) {
    int n = whole_character(text, at, len);
    n = n > 0 ? n : 1;
    if (input_line_end + n > EA_MAX_INPUT) {
      terminal_ring_bell();
      break;
    }
    for (int i = 0; i < n; i++)
      insert_byte(static_cast<unsigned char>(text[at + i]));
    last_yank_length += n;
    at += n;
  }
}

}  // namespace

static void
ea_kill_text(int from, int to)
{
  int lo = from < to ? from : to;
  int hi = from < to ? to : from;
  std::string text(input_line + lo, static_cast<size_t>(hi - lo));
  delete_bytes(lo, hi - lo);
  input_line_point = lo;

  if (echo_area_last_command_was_kill && kill_ring_index > 0) {
    std::string joined = kill_ring[kill_ring_loc];
    joined = from > to ? text + joined : joined + text;
    free(kill_ring[kill_ring_loc]);
    kill_ring[kill_ring_loc] = xstrdup(joined.c_str());
  } else if (kill_ring_index < max_retained_kills) {
    if (kill_ring_index == kill_ring_slots) {
      kill_ring_slots += max_retained_kills;
      kill_ring = static_cast<char **>(
          xrealloc(kill_ring, static_cast<size_t>(kill_ring_slots) * sizeof(char *)));
    }
    kill_ring_loc = kill_ring_index;
    kill_ring[kill_ring_index++] = xstrdup(text.c_str());
  } else {
    // A full ring replaces the entry after the latest, the oldest in turn.
    kill_ring_loc = (kill_ring_loc + 1) % kill_ring_index;
    free(kill_ring[kill_ring_loc]);
    kill_ring[kill_ring_loc] = xstrdup(text.c_str());
  }
  echo_area_last_command_was_kill++;
}

void
ea_forward(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_backward(window, -count, key);
    return;
  }
  for (int i = clamp_steps(count); i > 0 && input_line_point < input_line_end; i--)
    input_line_point = next_character(input_line_point);
}

void
ea_backward(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_forward(window, -count, key);
    return;
  }
  for (int i = clamp_steps(count); i > 0 && input_line_point > input_line_beg; i--)
    input_line_point = previous_character(input_line_point);
}

void
ea_beg_of_line(WINDOW *, int, unsigned char)
{
  input_line_point = input_line_beg;
}

void
ea_end_of_line(WINDOW *, int, unsigned char)
{
  input_line_point = input_line_end;
}

void
ea_forward_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_backward_word(window, -count, key);
    return;
  }
  for (int i = 0; i < count && input_line_point < input_line_end; i++) {
    while (input_line_point < input_line_end && !word_byte(input_line[input_line_point]))
      input_line_point++;
    while (input_line_point < input_line_end && word_byte(input_line[input_line_point]))
      input_line_point++;
  }
}

void
ea_backward_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_forward_word(window, -count, key);
    return;
  }
  for (int i = 0; i < count && input_line_point > input_line_beg; i++) {
    while (input_line_point > input_line_beg && !word_byte(input_line[input_line_point - 1]))
      input_line_point--;
    while (input_line_point > input_line_beg && word_byte(input_line[input_line_point - 1]))
      input_line_point--;
  }
}

void
ea_delete(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_rubout(window, -count, key);
    return;
  }
  if (input_line_point == input_line_end)
    return;
  if (info_explicit_arg || count > 1) {
    int orig = input_line_point;
    ea_forward(window, count, key);
    ea_kill_text(orig, input_line_point);
    input_line_point = orig;
  } else {
    delete_bytes(input_line_point, next_character(input_line_point) - input_line_point);
  }
}

void
ea_rubout(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_delete(window, -count, key);
    return;
  }
  if (input_line_point == input_line_beg)
    return;
  int start = input_line_point;
  ea_backward(window, count, key);
  if (info_explicit_arg || count > 1)
    ea_kill_text(start, input_line_point);
  else
    delete_bytes(input_line_point, start - input_line_point);
}

void
ea_abort(WINDOW *, int, unsigned char)
{
  if (input_line_end == input_line_beg) {
    info_aborted_echo_area = 1;
    return;
  }
  terminal_ring_bell();
  input_line_point = input_line_end = input_line_beg;
  line_changed();
  if (calling_window && calling_window->node != calling_window_node)
    restore_calling_window();
}

void
ea_newline(WINDOW *, int, unsigned char)
{}

void
ea_quoted_insert(WINDOW *window, int, unsigned char)
{
  unsigned char first = info_get_another_input_char();
  if (MB_CUR_MAX == 1 || first < 0x80) {
    ea_insert(window, 1, first);
    return;
  }
  // One whole character is quoted, however many bytes it takes; a key
  // that cannot continue it is not quoted but runs as typed.
  std::string bytes(1, static_cast<char>(first));
  for (;;) {
    mbstate_t state{};
    size_t n = mbrtowc(nullptr, bytes.data(), bytes.size(), &state);
    if (n == static_cast<size_t>(-1) && bytes.size() > 1) {
      info_set_pending_input(static_cast<unsigned char>(bytes.back()));
      bytes.pop_back();
      break;
    }
    if (n != static_cast<size_t>(-2) || bytes.size() >= MB_LEN_MAX)
      break;
    bytes += static_cast<char>(info_get_another_input_char());
  }
  insert_character(bytes);
}

bool
ea_insert_typed_character(unsigned char first)
{
  std::string bytes;
  if (!info_read_typed_character(first, bytes))
    return false;
  insert_character(bytes);
  return true;
}

void
ea_insert(WINDOW *, int, unsigned char key)
{
  if (!insert_byte(key))
    terminal_ring_bell();
}

void
ea_tab_insert(WINDOW *window, int count, unsigned char)
{
  ea_insert(window, count, '\t');
}

void
ea_transpose_chars(WINDOW *, int count, unsigned char)
{
  if (count == 0 || input_line_point == input_line_beg)
    return;
  long times = count < 0 ? -static_cast<long>(count) : count;
  while (times > 0) {
    if (input_line_point == input_line_end) {
      // Exchanging the last two characters twice leaves them as they were.
      int second = previous_character(input_line_point);
      if (second == input_line_beg)
        break;
      if (times % 2)
        std::rotate(input_line + previous_character(second), input_line + second,
                    input_line + input_line_point);
      break;
    }
    if (input_line_point == input_line_beg)
      break;
    int before = previous_character(input_line_point);
    int after = next_character(input_line_point);
    std::rotate(input_line + before, input_line + input_line_point, input_line + after);
    input_line_point = count > 0 ? after : before;
    times--;
  }
  line_changed();
}

void
ea_yank(WINDOW *, int, unsigned char)
{
  if (kill_ring_index == 0) {
    last_yank_length = 0;
    inform_in_echo_area(_("Kill ring is empty"));
    return;
  }
  yank_current_entry();
}

void
ea_yank_pop(WINDOW *, int, unsigned char)
{
  if ((ea_last_executed_command != ea_yank && ea_last_executed_command != ea_yank_pop) ||
      kill_ring_index == 0)
    return;
  int len = last_yank_length;
  if (len > input_line_point - input_line_beg)
    len = input_line_point - input_line_beg;
  delete_bytes(input_line_point - len, len);
  input_line_point -= len;
  kill_ring_loc = kill_ring_loc > 0 ? kill_ring_loc - 1 : kill_ring_index - 1;
  yank_current_entry();
}

void
ea_kill_line(WINDOW *, int count, unsigned char)
{
  if (count < 0)
    ea_kill_text(input_line_point, input_line_beg);
  else
    ea_kill_text(input_line_point, input_line_end);
}

void
ea_backward_kill_line(WINDOW *, int count, unsigned char)
{
  if (count < 0)
    ea_kill_text(input_line_point, input_line_end);
  else
    ea_kill_text(input_line_point, input_line_beg);
}

void
ea_kill_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_backward_kill_word(window, -count, key);
    return;
  }
  int orig = input_line_point;
  ea_forward_word(window, count, key);
  if (input_line_point != orig)
    ea_kill_text(orig, input_line_point);
  input_line_point = orig;
  line_changed();
}

void
ea_backward_kill_word(WINDOW *window, int count, unsigned char key)
{
  if (count < 0) {
    ea_kill_word(window, -count, key);
    return;
  }
  int orig = input_line_point;
  ea_backward_word(window, count, key);
  if (input_line_point != orig)
    ea_kill_text(orig, input_line_point);
  line_changed();
}
