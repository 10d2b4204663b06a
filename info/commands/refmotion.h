// Moving point between the references of a node.
#ifndef SCRIVEL_INFO_COMMANDS_REFMOTION_H
#define SCRIVEL_INFO_COMMANDS_REFMOTION_H

typedef struct window_struct WINDOW;

// Puts point on the next reference in direction dir (1 or -1) within the
// window's node; 1 when there is none that way and cursor movement may
// scroll into the next node (nothing moved), else 0.
int info_move_to_xref(WINDOW *window, int count, unsigned char key, int dir);

#endif
