// Scrolling a window by lines and screenfuls.
#ifndef SCRIVEL_INFO_COMMANDS_SCROLL_H
#define SCRIVEL_INFO_COMMANDS_SCROLL_H

// Lines that every screenful scroll moves when above 0; set by the
// "-set-window" scroll commands.
extern int default_window_size;
// Lines that the half-screen scrolls move when above 0; set by them.
extern int default_scroll_size;

#endif
