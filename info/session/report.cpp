// The session's sink for reports and notices: the echo area, with the
// bell that "errors-ring-bell" asks for.
#include "session/report.h"

#include <cstdlib>

#include "screen/display.h"
#include "screen/message.h"
#include "screen/terminal.h"
#include "session/echo-area.h"
#include "store/diag.h"
#include "store/nodes.h"

namespace {

bool
report_in_echo_area(const char *format, va_list args)
{
  // Keys replayed from a file draw nothing, so their reports stay readable.
  if (display_inhibited)
    return false;
  if (info_error_rings_bell_p)
    terminal_ring_bell();
  if (echo_area_is_active) {
    NODE *message = build_message_node(format, args);
    // The note stands after the line being edited, without its newline.
    message->contents[message->nodelen - 1] = '\0';
    inform_in_echo_area(message->contents);
    free(message->contents);
    free(message);
  } else {
    vwindow_message_in_echo_area(format, args);
  }
  return true;
}

void
show_in_echo_area(const char *text)
{
  if (info_error_rings_bell_p)
    terminal_ring_bell();
  // The echo area keeps a message node of its own, made from the same text.
  if (echo_area_is_active)
    inform_in_echo_area(text);
  else
    window_message_in_echo_area("%s", text);
}

void
notice_in_echo_area(const char *text)
{
  message_in_echo_area("%s", text);
}

const REPORT_SINK echo_area_sink = {report_in_echo_area, show_in_echo_area, notice_in_echo_area,
                                    unmessage_in_echo_area};

}  // namespace

static int info_windows_initialized_p = 0;

void
session_report_in_echo_area(bool on)
{
  info_windows_initialized_p = on;
  info_report_sink = on ? &echo_area_sink : nullptr;
}
