// The mode line under each window.
#ifndef SCRIVEL_INFO_SCREEN_MODELINE_H
#define SCRIVEL_INFO_SCREEN_MODELINE_H

typedef struct window_struct WINDOW;

// Rewrites window->modeline from the window's node and position.
void window_make_modeline(WINDOW *window);

#endif
