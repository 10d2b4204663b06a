// Where a report goes depends on the phase: standard error before the
// windows exist (and while keys are replayed), else the echo area.
#include "store/diag.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "i18n.h"
#include "printable.h"
#include "store/nodes.h"

int info_error_was_printed = 0;
int info_error_rings_bell_p = 1;
const REPORT_SINK *info_report_sink;

const char *msg_cant_find_node;
const char *msg_cant_file_node;
const char *msg_cant_find_window;
const char *msg_cant_find_point;
const char *msg_cant_kill_last;
const char *msg_no_menu_node;
const char *msg_no_foot_node;
const char *msg_no_xref_node;
const char *msg_no_pointer;
const char *msg_term_too_dumb;
const char *msg_at_node_bottom;
const char *msg_at_node_top;
const char *msg_one_window;
const char *msg_win_too_small;
const char *msg_cant_make_help;

void
init_messages()
{
  msg_cant_find_node = _("Cannot find node `%s'.");
  msg_cant_file_node = _("Cannot find node `(%s)%s'.");
  msg_cant_find_window = _("Cannot find a window!");
  msg_cant_find_point = _("Point doesn't appear within this window's node!");
  msg_cant_kill_last = _("Cannot delete the last window.");
  msg_no_menu_node = _("No menu in this node.");
  msg_no_foot_node = _("No footnotes in this node.");
  msg_no_xref_node = _("No cross references in this node.");
  msg_no_pointer = _("No `%s' pointer for this node.");
  msg_term_too_dumb = _("Terminal type `%s' is not smart enough to run Info.");
  msg_at_node_bottom = _("You are already at the last page of this node.");
  msg_at_node_top = _("You are already at the first page of this node.");
  msg_one_window = _("Only one window.");
  msg_win_too_small = _("Resulting window would be too small.");
  msg_cant_make_help = _("Not enough room for a help window, please delete a window.");
}

namespace {

// A message node owns its text.
void
free_message(NODE *node)
{
  free(node->contents);
  free(node);
}

// The sink takes its text as a format and arguments.
bool
sink_report(const char *format, ...)
{
  va_list args;
  va_start(args, format);
  bool shown = info_report_sink->report(format, args);
  va_end(args);
  return shown;
}

}  // namespace

void
vinfo_error(const char *format, va_list args)
{
  info_error_was_printed = 1;
  // Names quoted from documents and dir files must not reach the terminal
  // with their control bytes.
  std::string text = printable_vformat(format, args);
  if (!info_report_sink || !sink_report("%s", text.c_str()))
    write_report(text);
}

void
info_error(const char *format, ...)
{
  va_list args;
  va_start(args, format);
  vinfo_error(format, args);
  va_end(args);
}

void
show_error_node(NODE *node)
{
  info_error_was_printed = 1;
  std::string note = printable_text(std::string_view(node->contents, node->nodelen));
  free_message(node);
  if (!note.empty() && note.back() == '\n')
    note.pop_back();
  if (info_report_sink)
    info_report_sink->show(note.c_str());
  else
    write_report(note);
}
