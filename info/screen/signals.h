// One handler for the signals that would leave the terminal unusable or the
// screen wrong: it restores the terminal, lets the signal act as it would
// have, prepares the terminal again and asks for a re-fit and full redraw,
// which the command loop carries out where it waits for input.
#ifndef SCRIVEL_INFO_SCREEN_SIGNALS_H
#define SCRIVEL_INFO_SCREEN_SIGNALS_H

#include <csignal>

void initialize_info_signal_handler();

// For the input wait: a descriptor that becomes readable when a handled
// signal asks for a redraw (select on it beside the keyboard), and the
// routine that then re-fits the windows and redraws everything.  Returns
// non-zero when it redrew.  Never call it during an update.
int info_signal_wakeup_fd();
int info_handle_pending_signals();

#endif
