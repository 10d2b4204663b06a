// Termcap terminal: capabilities, screen size, tty modes, output.

#include "screen/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/ioctl.h>
#include <termcap.h>
#include <unistd.h>

#include "ownership.h"
#include "xalloc.h"

static int output_character_function(int c);

// Capability strings (null when the terminal lacks them), kept by ncurses
// and set by terminal_initialize_terminal.
static char *term_clreol, *term_clrpag, *term_goto;
static char *term_AL, *term_DL, *term_al, *term_dl;
static char *term_invbeg, *term_invend;
static char *visible_bell, *audible_bell;
static char *term_begin_use, *term_end_use;
static char *term_keypad_on, *term_keypad_off;
char *term_ku, *term_kd, *term_kr, *term_kl;
char *term_kP, *term_kN, *term_kh, *term_ke, *term_ki, *term_kx;

int screenwidth, screenheight;
int terminal_lines;
int terminal_is_dumb_p;
int terminal_can_scroll;
int terminal_has_visible_bell_p;
int terminal_use_visible_bell_p = 0;
char *term_name;
struct termios original_termios;
// The modes the last preparation set.
static struct termios ttybuff;
volatile int terminal_prepared_p;

namespace {

char bel_string[] = "\007";

// Sequences the signal handler writes with write(2); rebuilt whenever the
// capabilities or the screen size change, never inside the handler.
struct SignalSequence {
  char bytes[256];
  size_t len;
};
SignalSequence seq_last_row, seq_home, seq_begin_use, seq_end_use;
SignalSequence *capture_target;

int
capture_character(int c)
{
  if (capture_target->len < sizeof capture_target->bytes)
    capture_target->bytes[capture_target->len++] = static_cast<char>(c);
  return c;
}

void
capture(SignalSequence &seq, const char *cap, int affcnt = 1)
{
  if (!cap)
    return;
  capture_target = &seq;
  tputs(cap, affcnt, capture_character);
}

void
prepare_signal_sequences()
{
  seq_last_row.len = seq_home.len = seq_begin_use.len = seq_end_use.len = 0;
  if (term_goto) {
    int row = screenheight > 0 ? screenheight - 1 : 0;
    capture(seq_last_row, tgoto(term_goto, 0, row));
    capture(seq_home, tgoto(term_goto, 0, 0));
  }
  capture(seq_last_row, term_clreol);
  capture(seq_begin_use, term_keypad_on);
  if (term_begin_use && *term_begin_use)
    capture(seq_begin_use, term_begin_use);
  capture(seq_end_use, term_keypad_off);
  if (term_end_use && *term_end_use)
    capture(seq_end_use, term_end_use);
}

// write(2) until done; safe inside a signal handler.
void
write_all(const SignalSequence &seq)
{
  size_t done = 0;
  while (done < seq.len) {
    ssize_t n = write(STDOUT_FILENO, seq.bytes + done, seq.len - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<size_t>(n);
  }
}

char *
get_string(const char *id)
{
  return tgetstr(const_cast<char *>(id), nullptr);
}

void
send(const char *cap, int affcnt = 1)
{
  if (cap)
    tputs(cap, affcnt, output_character_function);
}

// Saves the modes found and sets the reader's; only async-signal-safe calls.
void
set_reader_modes()
{
  tcgetattr(STDIN_FILENO, &original_termios);
  tcgetattr(STDIN_FILENO, &ttybuff);
  ttybuff.c_iflag &= ~(ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  ttybuff.c_oflag &= ~(ONLCR | OCRNL);
  // ISIG is left as found, so the interrupt, quit and suspend keys act as usual.
  ttybuff.c_lflag &= ~(ICANON | ECHO);
  ttybuff.c_cc[VMIN] = 1;
  ttybuff.c_cc[VTIME] = 0;
  if (ttybuff.c_cc[VINTR] == '\177')
    ttybuff.c_cc[VINTR] = static_cast<cc_t>(0xff);
  if (ttybuff.c_cc[VQUIT] == '\177')
    ttybuff.c_cc[VQUIT] = static_cast<cc_t>(0xff);
#ifdef VLNEXT
  if (ttybuff.c_cc[VLNEXT] == '\026')
    ttybuff.c_cc[VLNEXT] = static_cast<cc_t>(0xff);
#endif
  // A background reader stops here until it is brought to the foreground;
  // the call is then repeated.
  while (tcsetattr(STDIN_FILENO, TCSANOW, &ttybuff) < 0 && errno == EINTR) {
  }
  while (tcflow(STDIN_FILENO, TCOOFF) < 0 && errno == EINTR) {
  }
  while (tcflow(STDIN_FILENO, TCOON) < 0 && errno == EINTR) {
  }
  terminal_prepared_p = 1;
}

// The terminal is this process's controlling one and another process group
// has it, so that changing its modes would stop this process; a terminal
// that controls no process of this session never does.
bool
in_background()
{
  pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground >= 0 && foreground != getpgrp();
}

// While the process is in the background, stops it until it is brought to
// the foreground: setting the modes it finds changes nothing, and the
// terminal stops a background process that tries.  The caller's signal mask
// stays in force, so kill and timeout can still end a reader stopped here.
// With SIGTTOU ignored the probe succeeds and the reader goes on.
void
wait_for_foreground()
{
  struct termios modes;
  while (in_background() && tcgetattr(STDIN_FILENO, &modes) == 0)
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0 || errno != EINTR)
      return;
}

// Sends a full-screen start or end string with SIGWINCH ignored meanwhile.
void
send_use_string(const char *cap)
{
  if (!cap || !*cap)
    return;
  signal_action_guard no_resize(SIGWINCH, SIG_IGN);
  send(cap);
  fflush(stdout);
  if (term_name && std::strcmp(term_name, "sun-cmd") == 0)
    sleep(1);
}

// Turns every attribute off; null when the terminal cannot.
char *term_attributes_off;

void
forget_capabilities()
{
  term_attributes_off = nullptr;
  term_clreol = term_clrpag = term_goto = nullptr;
  term_AL = term_DL = term_al = term_dl = nullptr;
  term_invbeg = term_invend = visible_bell = audible_bell = nullptr;
  term_begin_use = term_end_use = term_keypad_on = term_keypad_off = nullptr;
  term_ku = term_kd = term_kr = term_kl = nullptr;
  term_kP = term_kN = term_kh = term_ke = term_ki = term_kx = nullptr;
  terminal_can_scroll = terminal_has_visible_bell_p = 0;
}

}  // namespace

static int
output_character_function(int c)
{
  putc(c, stdout);
  return c;
}

void
terminal_initialize_terminal(const char *terminal_name)
{
  terminal_is_dumb_p = 0;
  const char *type = terminal_name;
  if (!type)
    type = getenv("TERM");
  if (!type)
    type = "dumb";
  std::free(term_name);
  term_name = xstrdup(type);

  // ncurses owns the strings of the entry it loaded last and frees them
  // when it loads another, so none of the old pointers may survive.
  forget_capabilities();
  int found = tgetent(nullptr, term_name);
  if (found < 0) {
    terminal_is_dumb_p = 1;
    screenwidth = 80;
    screenheight = 24;
    audible_bell = nullptr;
    prepare_signal_sequences();
    return;
  }
  if (found == 0) {
    // An unknown type has no strings at all.
    audible_bell = bel_string;
    terminal_get_screen_size();
    terminal_is_dumb_p = 1;
    return;
  }

  char *pc = get_string("pc");
  PC = pc ? *pc : 0;
  BC = nullptr;
  UP = nullptr;

  struct termios modes;
  ospeed = tcgetattr(STDOUT_FILENO, &modes) == 0 ? static_cast<short>(cfgetospeed(&modes)) : 13;

  term_clreol = get_string("ce");
  term_clrpag = get_string("cl");
  term_goto = get_string("cm");
  term_AL = get_string("AL");
  term_DL = get_string("DL");
  term_al = get_string("al");
  term_dl = get_string("dl");
  terminal_can_scroll = (term_AL || term_al) && (term_DL || term_dl);

  term_invbeg = get_string("mr");
  term_invend = term_invbeg ? get_string("me") : nullptr;
  term_attributes_off = get_string("me");

  terminal_get_screen_size();

  visible_bell = get_string("vb");
  terminal_has_visible_bell_p = visible_bell != nullptr;
  audible_bell = get_string("bl");
  if (!audible_bell)
    audible_bell = bel_string;

  term_begin_use = get_string("ti");
  term_end_use = get_string("te");
  term_keypad_on = get_string("ks");
  term_keypad_off = get_string("ke");

  term_ku = get_string("ku");
  term_kd = get_string("kd");
  term_kr = get_string("kr");
  term_kl = get_string("kl");
  term_kP = get_string("kP");
  term_kN = get_string("kN");
  term_kh = get_string("kh");
  term_ke = get_string("@7");
  term_ki = get_string("kI");
  term_kx = get_string("kD");

  if (!term_goto)
    terminal_is_dumb_p = 1;
  prepare_signal_sequences();
}

void
terminal_get_screen_size()
{
  screenwidth = screenheight = 0;
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    screenwidth = size.ws_col;
    screenheight = size.ws_row;
  }
  if (screenwidth < 1) {
    if (const char *columns = getenv("COLUMNS"))
      screenwidth = atoi(columns);
    if (screenwidth < 1)
      screenwidth = tgetnum(const_cast<char *>("co"));
  }
  if (screenheight < 1) {
    if (const char *lines = getenv("LINES"))
      screenheight = atoi(lines);
    if (screenheight < 1)
      screenheight = tgetnum(const_cast<char *>("li"));
  }
  if (screenwidth < 1)
    screenwidth = 80;
  if (screenheight < 1)
    screenheight = 24;
  terminal_lines = screenheight;
  prepare_signal_sequences();
}

static void
terminal_begin_using_terminal()
{
  send(term_keypad_on);
  send_use_string(term_begin_use);
}

static void
terminal_end_using_terminal()
{
  send(term_keypad_off);
  send_use_string(term_end_use);
}

namespace {

// The signals blocked while output is suspended or the modes are half set,
// where a handler would block or save the wrong modes.  Background terminal
// access stays deliverable where asked: blocked, it would let a background
// reader change the modes under the shell.
sigset_t
every_signal(bool job_control_stops = false)
{
  sigset_t all;
  sigfillset(&all);
  if (job_control_stops) {
    sigdelset(&all, SIGTTOU);
    sigdelset(&all, SIGTTIN);
  }
  return all;
}

}  // namespace

void
terminal_prep_terminal()
{
  wait_for_foreground();
  terminal_begin_using_terminal();
  fflush(stdout);
  signal_mask_guard block(every_signal(true));
  set_reader_modes();
  prepare_signal_sequences();
}

void
terminal_unprep_terminal()
{
  // Modes never saved must not be "restored".
  if (!terminal_prepared_p)
    return;
  fflush(stdout);
  {
    signal_mask_guard block(every_signal());
    tcsetattr(STDIN_FILENO, TCSANOW, &original_termios);
    terminal_prepared_p = 0;
  }
  terminal_end_using_terminal();
  fflush(stdout);
}

void
terminal_unprep_from_signal(int leaving)
{
  // From the background the restore would only stop the process again, and
  // the terminal is the foreground's to set.
  if (!terminal_prepared_p || in_background())
    return;
  write_all(leaving ? seq_last_row : seq_home);
  tcsetattr(STDIN_FILENO, TCSANOW, &original_termios);
  terminal_prepared_p = 0;
  write_all(seq_end_use);
}

void
terminal_prep_from_signal()
{
  // Continued in the background, the reader leaves the terminal to the
  // shell; the preparation at the input wait stops it until fg.
  if (terminal_prepared_p || in_background())
    return;
  write_all(seq_begin_use);
  set_reader_modes();
}

void
terminal_goto_xy(int x, int y)
{
  if (term_goto)
    send(tgoto(term_goto, x, y));
}

void
terminal_put_text(const char *string)
{
  fputs(string, stdout);
  // A document's colour sequence may set a colour it never resets: it
  // must not reach later rows, clears or erases, which would paint with it.
  if (std::strchr(string, '\033'))
    send(term_attributes_off);
}

void
terminal_clear_to_eol()
{
  send(term_clreol);
}

void
terminal_clear_screen()
{
  send(term_clrpag);
}

void
terminal_begin_inverse()
{
  send(term_invbeg);
}

void
terminal_end_inverse()
{
  send(term_invend);
}

void
terminal_ring_bell()
{
  if (terminal_has_visible_bell_p && terminal_use_visible_bell_p)
    send(visible_bell);
  else
    send(audible_bell);
  // A bell tells of the key just typed, even when nothing is drawn after it.
  fflush(stdout);
}

void
terminal_delete_lines(int start, int count)
{
  if (start < 0)
    start = 0;
  int lines = screenheight - start;
  terminal_goto_xy(0, start);
  if (term_DL)
    send(tgoto(term_DL, 0, count), lines);
  else if (term_dl)
    for (int i = 0; i < count; i++)
      send(term_dl, lines);
  fflush(stdout);
}

void
terminal_insert_lines(int start, int count)
{
  if (start < 0)
    start = 0;
  int lines = screenheight - start;
  terminal_goto_xy(0, start);
  if (term_AL)
    send(tgoto(term_AL, 0, count), lines);
  else if (term_al)
    for (int i = 0; i < count; i++)
      send(term_al, lines);
  fflush(stdout);
}

void
terminal_scroll_terminal(int start, int end, int amount)
{
  if (!terminal_can_scroll || amount == 0)
    return;
  if (amount > 0) {
    terminal_delete_lines(end, amount);
    terminal_insert_lines(start, amount);
  } else {
    int k = -amount;
    terminal_delete_lines(start - k, k);
    terminal_insert_lines(end - k, k);
  }
}
