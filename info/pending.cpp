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

// Replaced by info/filesys.cpp. Refusing is the honest answer while no
// search path can be kept.
#include "error.h"
#include "filesys.h"
#include "i18n.h"
#include <cstdlib>
char *infopath = nullptr;
int infopath_size = 0;
void info_add_path(const char *, int)
{
  info_error(_("%s is not available in this build yet"), _("the document search path"));
  exit(1);
}

// Replaced by info/input.cpp: without the session's input layer a dribble
// or restore file could not do what it promises.
#include "input.h"
void info_set_input_from_file(char *)
{
  info_error(_("%s is not available in this build yet"), "--restore");
  exit(1);
}
void open_dribble_file(char *)
{
  info_error(_("%s is not available in this build yet"), "--dribble");
  exit(1);
}
void close_dribble_file() {}

// Replaced by info/layout.cpp.
#include "layout.h"
int show_malformed_multibyte_p = 0;

// Replaced by info/infomap.cpp.
#include "infomap.h"
int vi_keys_p = 0;
