// Every key of the interactive reader comes through info_get_input_char:
// the pushed-back key, then the typeahead ring, then one blocking read.
#include "session/input.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include "screen/display.h"
#include "screen/signals.h"
#include "screen/terminal.h"
#include "screen/window.h"

FILE *info_input_stream = nullptr;
FILE *info_dribble_file = nullptr;

namespace {

const int ring_size = 512;
const unsigned char control_g = 0x07;

unsigned char info_input_buffer[ring_size];
int push_index = 0;
int pop_index = 0;
unsigned char pending_input_character = 0;
// A key a command pushes back was recorded when it was first read; a C-g
// that the gather turned into the pending key was not recorded yet.
bool pending_input_recorded = false;

bool
reading_restore_file()
{
  return info_input_stream && info_input_stream != stdin;
}

void
ring_store(unsigned char key)
{
  info_input_buffer[push_index] = key;
  push_index = (push_index + 1) % ring_size;
}

// One byte from fd, waiting for it; a handled signal's redraw is done here,
// between keys.  Returns 1 with a byte, 0 at end of input or on an error.
int
read_one_byte(int fd, unsigned char *key)
{
  int wake = info_signal_wakeup_fd();
  for (;;) {
    if (info_handle_pending_signals() && active_window)
      display_cursor_at_point(active_window);
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    if (wake >= 0)
      FD_SET(wake, &fds);
    int top = wake > fd ? wake : fd;
    if (select(top + 1, &fds, nullptr, nullptr, nullptr) < 0) {
      if (errno == EINTR)
        continue;
      return 0;
    }
    if (!FD_ISSET(fd, &fds))
      continue;
    ssize_t n = read(fd, key, 1);
    if (n == 1)
      return 1;
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
      continue;
    return 0;
  }
}

[[noreturn]] void
end_of_input()
{
  terminal_unprep_terminal();
  close_dribble_file();
  exit(0);
}

// The blocking read; false at the end of a --restore file, once the screen
// is drawn for the first time and the terminal has taken over.
bool
read_key_blocking(unsigned char *key)
{
  if (info_input_stream && read_one_byte(fileno(info_input_stream), key))
    return true;
  if (!reading_restore_file())
    end_of_input();
  fclose(info_input_stream);
  info_input_stream = stdin;
  display_inhibited = 0;
  if (windows && the_display) {
    display_update_display(windows);
    display_cursor_at_point(active_window);
  }
  return false;
}

}  // namespace

void
info_push_typeahead(unsigned char key)
{
  if (key == control_g) {
    push_index = pop_index;
    pending_input_character = key;
    pending_input_recorded = false;
    return;
  }
  ring_store(key);
}

int
info_get_key_from_typeahead(unsigned char *key)
{
  if (push_index == pop_index)
    return 0;
  *key = info_input_buffer[pop_index];
  pop_index = (pop_index + 1) % ring_size;
  return 1;
}

int
info_peek_typeahead(int n, unsigned char *key)
{
  int held = (push_index - pop_index + ring_size) % ring_size;
  if (n < 0 || n >= held)
    return 0;
  *key = info_input_buffer[(pop_index + n) % ring_size];
  return 1;
}

int
info_input_buffer_space_available()
{
  int held = (push_index - pop_index + ring_size) % ring_size;
  return ring_size - 1 - held;
}

void
info_gather_typeahead()
{
  if (!info_input_stream)
    return;
  int room = info_input_buffer_space_available();
  if (room <= 0)
    return;
  int fd = fileno(info_input_stream);
  int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0)
    return;
  unsigned char chunk[ring_size];
  fcntl(fd, F_SETFL, flags | O_NDELAY);
  ssize_t n = read(fd, chunk, room);
  fcntl(fd, F_SETFL, flags);
  // A recorded session is replayed exactly: its C-g bytes flush nothing.
  bool from_file = reading_restore_file();
  for (ssize_t i = 0; i < n; i++) {
    if (from_file)
      ring_store(chunk[i]);
    else
      info_push_typeahead(chunk[i]);
  }
}

int
info_any_buffered_input_p()
{
  info_gather_typeahead();
  return push_index != pop_index;
}

void
info_set_pending_input(unsigned char key)
{
  pending_input_character = key;
  pending_input_recorded = true;
}

unsigned char
info_input_pending_p()
{
  return pending_input_character;
}

void
info_clear_pending_input()
{
  pending_input_character = 0;
}

unsigned char
info_get_input_char()
{
  info_gather_typeahead();
  unsigned char key;
  bool recorded = false;
  // Keys the drawing gathered at the end of a --restore file come before
  // the next read.
  for (;;) {
    if (pending_input_character) {
      key = pending_input_character;
      recorded = pending_input_recorded;
      pending_input_character = 0;
      break;
    }
    if (info_get_key_from_typeahead(&key) || read_key_blocking(&key))
      break;
  }
  if (!recorded)
    dribble(key);
  return key;
}

bool
info_read_typed_character(unsigned char first, std::string &bytes)
{
  if (MB_CUR_MAX == 1 || first < 0x80 || info_input_pending_p())
    return false;
  info_gather_typeahead();
  bytes.assign(1, static_cast<char>(first));
  for (;;) {
    mbstate_t state{};
    size_t n = mbrtowc(nullptr, bytes.data(), bytes.size(), &state);
    if (n == static_cast<size_t>(-1))
      return false;
    if (n != static_cast<size_t>(-2))
      break;
    unsigned char next;
    if (bytes.size() >= MB_LEN_MAX ||
        !info_peek_typeahead(static_cast<int>(bytes.size()) - 1, &next))
      return false;
    bytes += static_cast<char>(next);
  }
  // The rest of the character is read as keys are, so a dribble file
  // records it.
  for (size_t i = 1; i < bytes.size(); i++)
    info_get_input_char();
  return true;
}

void
info_set_input_from_file(char *filename)
{
  FILE *file = fopen(filename, "r");
  if (!file)
    return;
  if (reading_restore_file())
    fclose(info_input_stream);
  info_input_stream = file;
  display_inhibited = 1;
}

void
open_dribble_file(char *filename)
{
  close_dribble_file();
  info_dribble_file = fopen(filename, "w");
  if (info_dribble_file)
    setvbuf(info_dribble_file, nullptr, _IONBF, 0);
}

void
close_dribble_file()
{
  if (!info_dribble_file)
    return;
  fflush(info_dribble_file);
  fclose(info_dribble_file);
  info_dribble_file = nullptr;
}

void
dribble(unsigned char key)
{
  if (info_dribble_file)
    fputc(key, info_dribble_file);
}
