// The reader's signal handler and the redraw that follows a signal.
#include "screen/signals.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

#include "screen/display.h"
#include "screen/terminal.h"
#include "screen/window.h"

typedef struct sigaction signal_info;

static void info_signal_proc(int sig);

namespace {

signal_info info_signal_handler;
signal_info old_TSTP, old_TTOU, old_TTIN, old_WINCH, old_QUIT, old_INT, old_USR1;
// The terminating signals that kill, timeout and a closed connection send.
signal_info old_TERM, old_HUP;

// Set by the handler; the input wait does the rest of the work.
volatile sig_atomic_t redraw_pending;
int wakeup_pipe[2] = {-1, -1};

signal_info *
previous_action(int sig)
{
  switch (sig) {
  case SIGTSTP:
    return &old_TSTP;
  case SIGTTOU:
    return &old_TTOU;
  case SIGTTIN:
    return &old_TTIN;
  case SIGWINCH:
    return &old_WINCH;
  case SIGQUIT:
    return &old_QUIT;
  case SIGINT:
    return &old_INT;
  case SIGUSR1:
    return &old_USR1;
  case SIGTERM:
    return &old_TERM;
  case SIGHUP:
    return &old_HUP;
  default:
    return nullptr;
  }
}

void
open_wakeup_pipe()
{
  if (wakeup_pipe[0] >= 0 || pipe(wakeup_pipe) != 0)
    return;
  for (int fd : wakeup_pipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

void
drain_wakeup_pipe()
{
  char buf[64];
  if (wakeup_pipe[0] >= 0)
    while (read(wakeup_pipe[0], buf, sizeof buf) > 0) {
    }
}

}  // namespace

static void
mask_termsig(sigset_t *set)
{
  for (int sig : {SIGTSTP, SIGTTOU, SIGTTIN, SIGWINCH, SIGQUIT, SIGINT, SIGUSR1, SIGTERM, SIGHUP})
    sigaddset(set, sig);
}

static void
set_termsig(int sig, signal_info *old)
{
  sigaction(sig, &info_signal_handler, old);
}

static void
restore_termsig(int sig, const signal_info *saved)
{
  sigaction(sig, saved, nullptr);
}

void
initialize_info_signal_handler()
{
  open_wakeup_pipe();
  info_signal_handler.sa_handler = info_signal_proc;
  info_signal_handler.sa_flags = 0;
  sigemptyset(&info_signal_handler.sa_mask);
  mask_termsig(&info_signal_handler.sa_mask);
  set_termsig(SIGTSTP, &old_TSTP);
  set_termsig(SIGTTOU, &old_TTOU);
  set_termsig(SIGTTIN, &old_TTIN);
  set_termsig(SIGWINCH, &old_WINCH);
  set_termsig(SIGQUIT, &old_QUIT);
  set_termsig(SIGINT, &old_INT);
  set_termsig(SIGUSR1, &old_USR1);
  set_termsig(SIGTERM, &old_TERM);
  set_termsig(SIGHUP, &old_HUP);
}

// Only async-signal-safe work happens here: the terminal sequences were
// prepared in advance, and the re-fit waits for the input wait.
static void
info_signal_proc(int sig)
{
  signal_info *old = previous_action(sig);
  if (!old)
    return;
  int saved_errno = errno;
  bool leaving = sig != SIGWINCH && sig != SIGUSR1;
  bool was_prepared = terminal_prepared_p;

  terminal_unprep_from_signal(leaving);
  restore_termsig(sig, old);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, sig);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  kill(getpid(), sig);

  if (leaving) {
    if (was_prepared)
      terminal_prep_from_signal();
    set_termsig(sig, old);
  } else {
    set_termsig(sig, old);
    if (was_prepared)
      terminal_prep_from_signal();
  }
  if (was_prepared) {
    redraw_pending = 1;
    if (wakeup_pipe[1] >= 0) {
      char byte = 0;
      ssize_t ignored = write(wakeup_pipe[1], &byte, 1);
      (void)ignored;
    }
  }
  errno = saved_errno;
}

static void
redisplay_after_signal()
{
  terminal_clear_screen();
  display_clear_display(the_display);
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  display_update_display(windows);
  display_cursor_at_point(active_window);
  fflush(stdout);
}

static void
reset_info_window_sizes()
{
  // A reader continued in the background was left unprepared by the
  // handler, and must not move the cursor of the shell's screen.
  if (terminal_prepared_p) {
    terminal_goto_xy(0, 0);
    fflush(stdout);
  }
  terminal_unprep_terminal();
  terminal_get_screen_size();
  terminal_prep_terminal();
  display_initialize_display(screenwidth, screenheight);
  window_new_screen_size(screenwidth, screenheight);
  redisplay_after_signal();
}

int
info_signal_wakeup_fd()
{
  open_wakeup_pipe();
  return wakeup_pipe[0];
}

int
info_handle_pending_signals()
{
  if (!redraw_pending)
    return 0;
  redraw_pending = 0;
  drain_wakeup_pipe();
  // Only a prepared terminal asks for this; one left unprepared in the
  // background is prepared again by the re-fit.
  if (!windows || !the_display)
    return 0;
  reset_info_window_sizes();
  return 1;
}
