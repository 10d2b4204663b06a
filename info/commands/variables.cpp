// The commands that describe and set a user variable, reading its name
// with completion.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/extended.h"
#include "i18n.h"
#include "keys/command-table.h"
#include "keys/variables.h"
#include "screen/message.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/loop.h"
#include "store/diag.h"
#include "store/references.h"

namespace {

std::string format_text(const char *format, ...) __attribute__((format(printf, 1, 2)));

std::string
format_text(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  va_list again;
  va_copy(again, ap);
  int len = vsnprintf(nullptr, 0, format, ap);
  va_end(ap);
  std::string text(len > 0 ? size_t(len) : 0, '\0');
  if (len > 0)
    vsnprintf(&text[0], size_t(len) + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace

static REFERENCE **
make_variable_completions_array()
{
  std::vector<const char *> names;
  for (VARIABLE_ALIST *var = info_variables; var->name; var++)
    names.push_back(var->name);
  return make_label_references(names, 200);
}

static VARIABLE_ALIST *
read_variable_name(const char *prompt, WINDOW *window)
{
  REFERENCE **list = make_variable_completions_array();
  char *line = info_read_completing_in_echo_area(window, prompt, list);
  info_free_references(list);
  if (!echo_area_is_active)
    window_clear_echo_area();
  if (!line) {
    info_abort_key(window, 1, 0);
    return nullptr;
  }
  VARIABLE_ALIST *found = nullptr;
  for (VARIABLE_ALIST *var = info_variables; var->name && *line; var++)
    if (strcmp(var->name, line) == 0) {
      found = var;
      break;
    }
  free(line);
  return found;
}

void
describe_variable(WINDOW *window, int, unsigned char)
{
  VARIABLE_ALIST *var = read_variable_name(_("Describe variable: "), window);
  if (!var)
    return;
  const char *choice = var->choices ? variable_current_choice(var) : nullptr;
  if (choice)
    window_message_in_echo_area("%s (%s): %s.", var->name, choice, _(var->doc));
  else
    window_message_in_echo_area("%s (%d): %s.", var->name, *var->value, _(var->doc));
}

void
set_variable(WINDOW *window, int count, unsigned char key)
{
  // Taken before the read, whose keys reset the numeric argument.
  bool explicit_arg = info_explicit_arg;
  VARIABLE_ALIST *var = read_variable_name(_("Set variable: "), window);
  if (!var)
    return;

  if (!var->choices) {
    int dflt = explicit_arg || count != 1 ? count : *var->value;
    std::string prompt = format_text(_("Set %s to value (%d): "), var->name, dflt);
    char *line = info_read_in_echo_area(active_window, prompt.c_str());
    if (!info_error_was_printed)
      window_clear_echo_area();
    if (!line)
      return;
    canonicalize_whitespace(line);
    *var->value = *line ? variable_number(line) : dflt;
    free(line);
    return;
  }

  std::vector<const char *> names(var->choices, var->choices + variable_choice_count(var));
  REFERENCE **list = make_label_references(names, 10);
  const char *now = variable_current_choice(var);
  std::string prompt = format_text(_("Set %s to value (%s): "), var->name, now ? now : "");
  char *line = info_read_completing_in_echo_area(active_window, prompt.c_str(), list);
  info_free_references(list);
  if (!echo_area_is_active)
    window_clear_echo_area();
  if (!line) {
    info_abort_key(active_window, count, key);
    return;
  }
  for (int i = 0; var->choices[i]; i++)
    if (strcmp(var->choices[i], line) == 0)
      *var->value = i;
  free(line);
}
