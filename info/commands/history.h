// The window histories seen as commands.
#ifndef SCRIVEL_INFO_COMMANDS_HISTORY_H
#define SCRIVEL_INFO_COMMANDS_HISTORY_H

typedef struct window_struct WINDOW;

// Removes the window's current history entry when its node has nodename.
void kill_node(WINDOW *window, const char *nodename);

#endif
