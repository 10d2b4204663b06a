// The reader's one error reporter and the message texts many commands share.
// Reports go to standard error until the session installs a sink that
// shows them in the echo area.
#ifndef SCRIVEL_INFO_STORE_DIAG_H
#define SCRIVEL_INFO_STORE_DIAG_H

#include <cstdarg>

struct NODE;

// Set by every report; the command loop clears it before each key so that a
// command can tell whether to leave its message in the echo area.
extern int info_error_was_printed;

// The user variable "errors-ring-bell"; set through the variables table.
extern int info_error_rings_bell_p;

// Shared texts, translated once by init_messages before the options are read.
extern const char *msg_cant_find_node;
extern const char *msg_cant_file_node;
extern const char *msg_cant_find_window;
extern const char *msg_cant_find_point;
extern const char *msg_cant_kill_last;
extern const char *msg_no_menu_node;
extern const char *msg_no_foot_node;
extern const char *msg_no_xref_node;
extern const char *msg_no_pointer;
extern const char *msg_term_too_dumb;
extern const char *msg_at_node_bottom;
extern const char *msg_at_node_top;
extern const char *msg_one_window;
extern const char *msg_win_too_small;
extern const char *msg_cant_make_help;

void init_messages();

// Where reports and progress notices go once the session's windows exist;
// installed by the session, null before, when everything goes to standard
// error and notices are not shown.
struct REPORT_SINK {
  // Shows a report; false, with args untouched, when it belongs on
  // standard error after all.
  bool (*report)(const char *format, va_list args);
  // Shows the text of a message node, without its final newline.
  void (*show)(const char *text);
  // Shows a notice over the current message, and takes it away again.
  void (*notice)(const char *text);
  void (*unnotice)();
};
extern const REPORT_SINK *info_report_sink;

// The format is used as given: callers pass texts already translated, and
// outside text only ever as an argument.
void info_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void vinfo_error(const char *format, va_list args) __attribute__((format(printf, 1, 0)));

// Shows a message the caller built as a node; once the windows exist the
// echo area takes ownership of it.
void show_error_node(NODE *node);

#endif
