// The commands that work with commands by name: running one, describing
// one, and the change of the number of screen lines the reader uses.
#include "commands/extended.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "i18n.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "screen/display.h"
#include "screen/message.h"
#include "screen/terminal.h"
#include "session/echo-area.h"
#include "session/loop.h"
#include "store/diag.h"
#include "store/references.h"
#include "xalloc.h"

namespace {

const int max_screen_height = 1000;

}  // namespace

REFERENCE **
make_label_references(const std::vector<const char *> &labels, int grow)
{
  size_t slots = (labels.size() / grow + 1) * grow;
  auto **list = static_cast<REFERENCE **>(xzalloc(slots * sizeof(REFERENCE *)));
  for (size_t i = 0; i < labels.size(); i++) {
    list[i] = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
    list[i]->label = xstrdup(labels[i]);
  }
  return list;
}

char *
read_function_name(const char *prompt, WINDOW *window)
{
  std::vector<const char *> names;
  for (InfoCommand *cmd = function_doc_array; cmd->func; cmd++)
    names.push_back(cmd->func_name);
  REFERENCE **list = make_label_references(names, 200);
  char *line = info_read_completing_in_echo_area(window, prompt, list);
  info_free_references(list);
  if (!echo_area_is_active)
    window_clear_echo_area();
  return line;
}

void
describe_command(WINDOW *, int count, unsigned char key)
{
  char *line = read_function_name(_("Describe command: "), active_window);
  if (!line) {
    info_abort_key(active_window, count, key);
    return;
  }
  if (InfoCommand *cmd = *line ? named_function(line) : nullptr)
    window_message_in_echo_area("%s: %s.", line, function_documentation(cmd));
  free(line);
}

void
info_execute_command(WINDOW *, int count, unsigned char key)
{
  std::string keys = where_is(info_keymap, InfoCmd(info_execute_command));
  // The keys of the read reset the numeric argument; the command run
  // must still see that one was typed for it.
  int explicit_arg = info_explicit_arg;
  std::string prompt;
  if (explicit_arg || count != 1)
    prompt = std::to_string(count) + " ";
  prompt += keys + " ";

  char *line = read_function_name(prompt.c_str(), active_window);
  if (!line) {
    info_abort_key(active_window, count, key);
    return;
  }
  InfoCommand *cmd = *line ? named_function(line) : nullptr;
  bool echo_command = strncmp(line, "echo-area-", 10) == 0;
  free(line);
  if (!cmd)
    return;
  if (active_window != the_echo_area && echo_command) {
    info_error("%s", _("Cannot execute an `echo-area' command here."));
    return;
  }
  info_explicit_arg = explicit_arg;
  info_command_run_by_name = nullptr;
  cmd->func(active_window, count, 0);
  // A command run by name counts as the last command, as from its own key,
  // so that quit ends the session and line motion keeps its column; one
  // that itself ran a command by name has already said which.
  if (!info_command_run_by_name)
    info_command_run_by_name = cmd->func;
}

void
set_screen_height(WINDOW *, int count, unsigned char key)
{
  int new_height = screenheight;
  if (info_explicit_arg || count != 1) {
    new_height = count;
  } else {
    char prompt[80];
    snprintf(prompt, sizeof prompt, _("Set screen height to (%d): "), screenheight);
    char *line = info_read_in_echo_area(active_window, prompt);
    if (!line) {
      info_abort_key(active_window, count, 0);
      return;
    }
    // strtol rather than atoi: a huge number is clamped, not undefined.
    if (*line) {
      long n = strtol(line, nullptr, 10);
      new_height = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
    }
    free(line);
    if (!echo_area_is_active)
      window_clear_echo_area();
  }
  (void)key;
  // The screen image holds a row for every line: a height no terminal has
  // would only exhaust memory, and a negative one means nothing.
  if (new_height < 0 || new_height > max_screen_height) {
    info_error(_("Cannot use a screen height of %d lines."), new_height);
    return;
  }

  terminal_clear_screen();
  display_clear_display(the_display);
  if (new_height != screenheight) {
    screenheight = new_height;
    // The windows never reach past the terminal's rows, and the echo area
    // stays on its last one, which the image must hold.
    int used = terminal_lines > 0 && new_height > terminal_lines ? terminal_lines : new_height;
    display_initialize_display(screenwidth, used > terminal_lines ? used : terminal_lines);
    window_new_screen_size(screenwidth, used);
  }
  // The windows may keep their size (a height past the terminal's), and the
  // screen was cleared under them.
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  display_update_display(windows);
}
