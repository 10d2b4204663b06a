// The command loop: one pass per key, each key resolved through the key
// maps, with prefix keys, numeric arguments and the abort key.
#include "session/loop.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/select.h>

#include "i18n.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "screen/display.h"
#include "screen/message.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/input.h"
#include "store/diag.h"
#include "store/files.h"
#include "terminated-array.h"
#include "xalloc.h"

COMMAND_FUNCTION *info_last_executed_command = nullptr;
COMMAND_FUNCTION *info_command_run_by_name = nullptr;
int quit_info_immediately = 0;
static int info_numeric_arg = 1;
static int info_numeric_arg_sign = 1;
int info_explicit_arg = 0;
char *info_keyseq = nullptr;
static int info_keyseq_index = 0;
static int info_keyseq_size = 0;
int info_keyseq_displayed_p = 0;

namespace {

// The pause after a prefix key before the keys typed so far are shown.
const long keyseq_delay_usec = 1000750;

bool
is_meta_key(unsigned char key)
{
  return key > 128;
}

// Arguments stop growing at the largest count a command can be given.
int
times_plus(int value, int factor, int addend)
{
  if (value > (INT_MAX - addend) / factor)
    return INT_MAX;
  return value * factor + addend;
}

bool
input_arrives_within_delay()
{
  if (!info_input_stream)
    return true;
  int fd = fileno(info_input_stream);
  struct timeval delay = {keyseq_delay_usec / 1000000, keyseq_delay_usec % 1000000};
  // A handled signal (a resize) ends no pause: the wait goes on for the
  // time that is left, which select leaves in delay.
  for (;;) {
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    int ready = select(fd + 1, &fds, nullptr, nullptr, &delay);
    if (ready < 0 && errno == EINTR)
      continue;
    return ready != 0;
  }
}

// The commands that read a numeric argument and then run the next command
// with it.
bool
reads_an_argument(COMMAND_FUNCTION *func)
{
  return func == info_universal_argument || func == info_add_digit_to_numeric_arg ||
         func == info_numeric_arg_digit_loop;
}

// Text typed in the echo area may be in any script of the locale, also
// after a count; keys typed in a text window keep their meaning.
void
dispatch_typed_key(unsigned char key, Keymap map)
{
  if (echo_area_is_active && active_window == the_echo_area && ea_insert_typed_character(key))
    ea_last_executed_command = ea_insert;
  else
    info_dispatch_on_key(key, map);
}

}  // namespace

void
info_initialize_numeric_arg()
{
  info_numeric_arg = 1;
  info_numeric_arg_sign = 1;
  info_explicit_arg = 0;
}

void
initialize_keyseq()
{
  info_keyseq_index = 0;
  if (info_keyseq)
    info_keyseq[0] = '\0';
  info_keyseq_displayed_p = 0;
}

void
add_char_to_keyseq(char key)
{
  append_terminated(info_keyseq, info_keyseq_index, info_keyseq_size, key, 10);
}

static void
display_info_keyseq(int expecting_more)
{
  std::string text = pretty_keyseq(info_keyseq ? info_keyseq : "");
  if (expecting_more)
    text += '-';
  if (echo_area_is_active) {
    inform_in_echo_area(text.c_str());
  } else {
    window_message_in_echo_area("%s", text.c_str());
    display_cursor_at_point(active_window);
  }
  info_keyseq_displayed_p = 1;
}

unsigned char
info_get_another_input_char()
{
  // The gather comes first: a C-g it finds is the pushed-back key.  Keys
  // typed ahead of this one may have run without drawing; once they are
  // used up the screen catches up before the wait for the rest.
  if (display_was_interrupted_p && !info_any_buffered_input_p() && !info_input_pending_p()) {
    display_update_display(windows);
    display_cursor_at_point(active_window);
  }
  if (!info_keyseq_displayed_p && !info_any_buffered_input_p() && !info_input_pending_p() &&
      !input_arrives_within_delay())
    display_info_keyseq(1);
  return info_get_input_char();
}

static void
dispatch_error(char *keyseq)
{
  const char *name = pretty_keyseq(keyseq);
  if (echo_area_is_active) {
    terminal_ring_bell();
    std::string note = _("`%s' is invalid");
    std::string::size_type at = note.find("%s");
    if (at != std::string::npos)
      note.replace(at, 2, name);
    inform_in_echo_area(note.c_str());
  } else {
    info_error(_("Unknown command (%s)."), name);
  }
}

void
info_dispatch_on_key(unsigned char key, Keymap map)
{
  KEYMAP_ENTRY &entry = map[key];
  if (entry.type == KE_COMMAND && entry.function && entry.function->func) {
    COMMAND_FUNCTION *func = entry.function->func;
    if (func == info_do_lowercase_version) {
      unsigned char lower = is_meta_key(key)
                                ? static_cast<unsigned char>(tolower(key & 0x7F) | 0x80)
                                : static_cast<unsigned char>(tolower(key));
      if (lower != key) {
        info_dispatch_on_key(lower, map);
        return;
      }
    } else {
      add_char_to_keyseq(static_cast<char>(key));
      if (info_keyseq_displayed_p)
        display_info_keyseq(0);
      WINDOW *window = active_window;
      // A document rebuilt since the last command is read afresh.
      info_begin_file_checks();
      info_command_run_by_name = nullptr;
      func(window, info_numeric_arg * info_numeric_arg_sign, key);
      if (info_command_run_by_name)
        func = info_command_run_by_name;
      info_command_run_by_name = nullptr;
      // The command an argument was typed for recorded itself, as one run
      // by name does: the argument is not the last command.
      if (!reads_an_argument(func) && !info_input_pending_p()) {
        if (window == the_echo_area)
          ea_last_executed_command = func;
        else
          info_last_executed_command = func;
      }
      return;
    }
  } else if (entry.type == KE_KEYMAP) {
    add_char_to_keyseq(static_cast<char>(key));
    if (Keymap submap = keymap_of(entry)) {
      info_dispatch_on_key(info_get_another_input_char(), submap);
      return;
    }
    dispatch_error(info_keyseq);
    return;
  }
  add_char_to_keyseq(static_cast<char>(key));
  dispatch_error(info_keyseq);
}

void
info_read_and_dispatch()
{
  bool done = false;
  while (!done && !quit_info_immediately) {
    // Only line motion keeps the column it aims for.
    if (info_last_executed_command != InfoCmd(info_next_line)->func &&
        info_last_executed_command != InfoCmd(info_prev_line)->func)
      active_window->goal_column = static_cast<size_t>(-1);

    int kills = 0;
    if (echo_area_is_active) {
      kills = echo_area_last_command_was_kill;
      echo_area_prep_read();
    }

    // A redisplay skipped for typeahead leaves the screen behind as an
    // interrupted one does, for the reads within a command to catch up.
    if (!info_any_buffered_input_p())
      display_update_display(windows);
    else
      display_was_interrupted_p = 1;
    display_cursor_at_point(active_window);
    info_initialize_numeric_arg();
    initialize_keyseq();

    unsigned char key = info_get_input_char();
    if (!echo_area_is_active)
      window_clear_echo_area();
    info_error_was_printed = 0;

    dispatch_typed_key(key, active_window->keymap);
#ifdef SCRIVEL_CHECKED
    if (check_histories_p)
      check_windows_and_histories();
#endif

    if (echo_area_is_active) {
      if (echo_area_last_command_was_kill == kills)
        echo_area_last_command_was_kill = 0;
      if (ea_last_executed_command == ea_newline || info_aborted_echo_area) {
        ea_last_executed_command = nullptr;
        done = true;
      }
      if (info_last_executed_command == info_quit)
        quit_info_immediately = 1;
    } else if (info_last_executed_command == info_quit) {
      done = true;
    }
  }
}

void
info_quit(WINDOW *, int, unsigned char)
{}

void
info_do_lowercase_version(WINDOW *, int, unsigned char)
{}

void
info_add_digit_to_numeric_arg(WINDOW *window, int, unsigned char key)
{
  info_numeric_arg_digit_loop(window, 0, key);
}

void
info_universal_argument(WINDOW *window, int, unsigned char)
{
  info_numeric_arg = times_plus(info_numeric_arg, 4, 0);
  info_numeric_arg_digit_loop(window, 0, 0);
}

void
info_numeric_arg_digit_loop(WINDOW *window, int, unsigned char key)
{
  Keymap map = window->keymap;
  for (;;) {
    if (!key) {
      if (active_window != the_echo_area)
        display_cursor_at_point(active_window);
      key = info_get_another_input_char();
      add_char_to_keyseq(static_cast<char>(key));
    }

    const KEYMAP_ENTRY &entry = map[key];
    if (entry.type == KE_COMMAND && entry.function == InfoCmd(info_universal_argument)) {
      info_numeric_arg = times_plus(info_numeric_arg, 4, 0);
      key = 0;
      continue;
    }

    int c = is_meta_key(key) ? (key & 0x7F) : key;
    if (isdigit(c)) {
      int digit = c - '0';
      info_numeric_arg = info_explicit_arg ? times_plus(info_numeric_arg, 10, digit) : digit;
      info_explicit_arg = 1;
      key = 0;
      continue;
    }
    if (c == '-' && !info_explicit_arg) {
      info_numeric_arg_sign = -1;
      info_numeric_arg = 1;
      key = 0;
      continue;
    }

    if (info_keyseq_index > 0)
      info_keyseq[--info_keyseq_index] = '\0';
    // A key that would only start this loop again (a '-' after digits, a
    // Meta byte of a typed character, or a key bound to this loop itself)
    // is dropped; running it would call the loop within itself for ever.
    if (entry.type == KE_COMMAND && (entry.function == InfoCmd(info_add_digit_to_numeric_arg) ||
                                     entry.function == InfoCmd(info_numeric_arg_digit_loop))) {
      key = 0;
      continue;
    }
    dispatch_typed_key(key, map);
    return;
  }
}

void
info_abort_key(WINDOW *, int, unsigned char)
{
  if (!info_error_rings_bell_p)
    terminal_ring_bell();
  info_error("%s", _("Quit"));
  info_initialize_numeric_arg();
  info_clear_pending_input();
  info_last_executed_command = nullptr;
}
