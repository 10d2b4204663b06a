// The interactive session.
#ifndef INFO_SESSION_H
#define INFO_SESSION_H

// Set to 1 by the session once its windows exist; until then reports and
// progress messages go to standard error.
extern int info_windows_initialized_p;

#endif
