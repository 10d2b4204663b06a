// The table of user variables and the setting of one by name, which the
// key file's variable section uses.
#include "keys/variables.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "i18n.h"
#include "screen/layout.h"
#include "screen/terminal.h"
#include "store/diag.h"

int auto_footnotes_p = 0;
int auto_tiling_p = 0;
int gc_compressed_files = 0;
int show_index_match = 1;
int info_scroll_behaviour = IS_Continuous;
int cursor_movement_scrolls_p = 1;
int scroll_last_node = SLN_Stop;
int min_search_length = 1;

static const char *on_off_choices[] = {"Off", "On", nullptr};
static const char *info_scroll_choices[] = {"Continuous", "Next Only", "Page Only", nullptr};
static const char *scroll_last_node_choices[] = {"Stop", "Scroll", "Top", nullptr};

VARIABLE_ALIST info_variables[] = {
    {"automatic-footnotes", N_("When \"On\", footnotes appear and disappear automatically"),
     &auto_footnotes_p, on_off_choices},
    {"automatic-tiling", N_("When \"On\", creating or deleting a window resizes other windows"),
     &auto_tiling_p, on_off_choices},
    {"visible-bell", N_("When \"On\", flash the screen instead of ringing the bell"),
     &terminal_use_visible_bell_p, on_off_choices},
    {"errors-ring-bell", N_("When \"On\", errors cause the bell to ring"), &info_error_rings_bell_p,
     on_off_choices},
    {"gc-compressed-files",
     N_("When \"On\", Info garbage collects files which had to be uncompressed"),
     &gc_compressed_files, on_off_choices},
    {"show-index-match", N_("When \"On\", the portion of the matched search string is highlighted"),
     &show_index_match, on_off_choices},
    {"scroll-behaviour",
     N_("Controls what happens when scrolling is requested at the end of a node"),
     &info_scroll_behaviour, info_scroll_choices},
    {"scroll-behavior", N_("Same as scroll-behaviour"), &info_scroll_behaviour,
     info_scroll_choices},
    {"scroll-step", N_("The number lines to scroll when the cursor moves out of the window"),
     &window_scroll_step, nullptr},
    {"cursor-movement-scrolls",
     N_("Controls whether scroll-behavior affects cursor movement commands"),
     &cursor_movement_scrolls_p, on_off_choices},
    {"ISO-Latin", N_("When \"On\", Info accepts and displays ISO Latin characters"), &ISO_Latin_p,
     on_off_choices},
    {"scroll-last-node",
     N_("What to do when a scrolling command is issued at the end of the last "
        "node"),
     &scroll_last_node, scroll_last_node_choices},
    {"min-search-length", N_("Minimal length of a search string"), &min_search_length, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

// strtol rather than atoi: an out-of-range number is clamped, not
// undefined.
int
variable_number(const char *text)
{
  long n = strtol(text, nullptr, 10);
  return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
}

int
variable_choice_count(const VARIABLE_ALIST *var)
{
  int n = 0;
  while (var->choices[n])
    n++;
  return n;
}

// The name of a choice setting's current value; null when the int holds
// no choice, so that it is shown as the number it is.
const char *
variable_current_choice(const VARIABLE_ALIST *var)
{
  int value = *var->value;
  return value >= 0 && value < variable_choice_count(var) ? var->choices[value] : nullptr;
}

void
set_variable_to_value(const char *name, const char *value)
{
  VARIABLE_ALIST *var = info_variables;
  while (var->name && strcmp(var->name, name) != 0)
    var++;
  // An empty value, as keymint writes for "name=", leaves the setting alone.
  if (!var->name || !*value)
    return;
  if (var->choices) {
    for (int i = 0; var->choices[i]; i++)
      if (strcmp(var->choices[i], value) == 0) {
        *var->value = i;
        return;
      }
  } else {
    *var->value = variable_number(value);
  }
}
