// The echo-area line reader.
#ifndef SCRIVEL_ECHO_AREA_H
#define SCRIVEL_ECHO_AREA_H

#include "window.h"

// Depth of nested echo-area reads; 0 when none is active.
extern int echo_area_is_active;

// Called after a window was deleted while a read is active, so that the
// read never keeps naming it.
void echo_area_inform_of_deleted_window(WINDOW *window);

// Shows a note after the line being edited, until the next key or for two
// seconds.
void inform_in_echo_area(const char *message);

#endif
