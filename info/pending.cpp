// Temporary definitions of routines whose owners have not landed them yet;
// each owner deletes its entry when the real one arrives.
#include "session.h"

// Replaced by info/session.cpp: no session exists before it lands.
int info_windows_initialized_p = 0;

// Replaced by info/message.cpp: without windows there is no echo area to
// show a message in, so these stand-ins show nothing.
#include "message.h"
void window_message_in_echo_area(const char *, ...) {}
void message_in_echo_area(const char *, ...) {}
void unmessage_in_echo_area() {}
