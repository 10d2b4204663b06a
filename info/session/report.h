// Routing the reader's reports and notices to the echo area once the
// session's windows exist.
#ifndef SCRIVEL_INFO_SESSION_REPORT_H
#define SCRIVEL_INFO_SESSION_REPORT_H

// Sends reports and notices to the echo area (on) or back to standard
// error (off).
void session_report_in_echo_area(bool on);

#endif
