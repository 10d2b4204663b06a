// The commands on the window layout.
#ifndef SCRIVEL_INFO_COMMANDS_WINDOW_H
#define SCRIVEL_INFO_COMMANDS_WINDOW_H

// Whether the search commands take their string as a regular expression;
// only "toggle-regexp" changes it.
extern int use_regex;

#endif
