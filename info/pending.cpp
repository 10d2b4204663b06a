// Temporary definitions of routines whose owners have not landed them yet;
// each owner deletes its entry when the real one arrives.
#include "session.h"

// Replaced by info/session.cpp: no session exists before it lands.
int info_windows_initialized_p = 0;
