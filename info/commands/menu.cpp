// Choosing a menu item or cross reference of the node and following it,
// and asking for a node, a manual page or a menu path by name.
#include "commands/menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/menupath.h"
#include "commands/motion.h"
#include "commands/pointers.h"
#include "commands/search.h"
#include "i18n.h"
#include "mbstring.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/man.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

typedef REFERENCE **REFERENCE_LIST_BUILDER(NODE *node);

// A NULL-terminated list in malloc'd storage, as info_free_references frees it.
REFERENCE **
reference_list(const std::vector<REFERENCE *> &entries)
{
  REFERENCE **list = static_cast<REFERENCE **>(xmalloc((entries.size() + 1) * sizeof *list));
  for (size_t i = 0; i < entries.size(); i++)
    list[i] = entries[i];
  list[entries.size()] = nullptr;
  return list;
}

REFERENCE *
label_only_reference(const std::string &label)
{
  REFERENCE *entry = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
  entry->label = xstrdup(label.c_str());
  return entry;
}

// The offset in the node where display line LINE starts; the node's
// length past the last line.
long
line_start(WINDOW *window, long line)
{
  if (line < 0)
    return 0;
  if (static_cast<size_t>(line) >= window->line_count)
    return window->node->nodelen;
  return window->line_starts[line] - window->node->contents;
}

// The offset of the newline that ends the node's "* Menu:" line, where its
// items begin; -1 when the node has no menu.
long
menu_items_start(NODE *node)
{
  SEARCH_BINDING binding{node->contents, 0, node->nodelen, SB_FOLD_CASE};
  long found;
  if (search_forward("\n* Menu:", &binding, &found) != search_success)
    return -1;
  while (found + 1 < node->nodelen && node->contents[found + 1] != '\n')
    found++;
  return found + 1;
}

// The reference the command offers when asked, from point's display line.
REFERENCE *
default_reference(WINDOW *window, REFERENCE **list, bool menus)
{
  NODE *node = window->node;
  int line = window->line_starts ? window_line_of_point(window) : -1;
  if (line == -1)
    return nullptr;
  long start = line_start(window, line);
  long end = line_start(window, line + 1);

  REFERENCE **refs = nullptr;
  if (menus) {
    if (line == 0)
      return nullptr;
    // A line beginning "* " above the menu is text, not an item.
    long items = menu_items_start(node);
    long from = std::max(start > 0 ? start - 1 : 0, items);
    if (items == -1 || from >= end)
      return nullptr;
    SEARCH_BINDING binding{node->contents, from, end, 0};
    refs = info_menu_items(&binding);
  } else if (node->flags & NF_MANPAGE) {
    SEARCH_BINDING binding{node->contents, start, end, 0};
    refs = manpage_xrefs_in_binding(node, &binding);
  } else {
    refs = nearest_xref(list, window->point);
  }
  if (!refs || !refs[0]) {
    info_free_references(refs);
    return nullptr;
  }

  REFERENCE *chosen = nullptr;
  if (menus) {
    if (strcmp(refs[0]->label, "Menu") != 0)
      chosen = refs[0];
  } else if (!refs[1]) {
    chosen = refs[0];
  } else {
    long point = window->point;
    for (int i = 0; refs[i] && !chosen; i++)
      if (refs[i]->start <= point && point <= refs[i]->end)
        chosen = refs[i];
    for (int i = 0; refs[i] && !chosen; i++)
      if (refs[i]->start < point && (!refs[i + 1] || refs[i + 1]->start >= point))
        chosen = refs[i];
    if (!chosen)
      chosen = refs[0];
  }

  REFERENCE *copy = nullptr;
  if (chosen) {
    copy = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
    copy->label = chosen->label ? xstrdup(chosen->label) : nullptr;
    copy->filename = chosen->filename ? xstrdup(chosen->filename) : nullptr;
    copy->nodename = chosen->nodename ? xstrdup(chosen->nodename) : nullptr;
    copy->line_number = chosen->line_number;
  }
  info_free_references(refs);
  return copy;
}

void
free_reference(REFERENCE *entry)
{
  if (!entry)
    return;
  free(entry->label);
  free(entry->filename);
  free(entry->nodename);
  free(entry);
}

// The entry an answer names: the default when it is the default's very
// label, else the byte-equal label whose end is nearest to point, else the
// label equal but for case whose end is nearest: so of Alpha and alpha
// each can be chosen.
REFERENCE *
entry_of_answer(const char *answer, REFERENCE *defentry, REFERENCE **list, long point)
{
  if (defentry && defentry->label && strcmp(answer, defentry->label) == 0)
    return defentry;
  for (bool exact : {true, false}) {
    REFERENCE *best = nullptr;
    long best_distance = 0;
    for (int i = 0; list[i]; i++) {
      if ((exact ? strcmp(list[i]->label, answer) : mbscasecmp(list[i]->label, answer)) != 0)
        continue;
      long distance = labs(list[i]->end - point);
      if (!best || distance < best_distance) {
        best = list[i];
        best_distance = distance;
      }
    }
    if (best)
      return best;
  }
  return nullptr;
}

// After following a cross reference, point goes to the first place in the
// new node that mentions the reference's label.
void
point_at_label(WINDOW *window, const char *label)
{
  NODE *node = window->node;
  long start = window->line_count >= 2 ? line_start(window, 1) : 0;
  long found = label ? info_target_search_node(node, label, start, 0) : -1;
  window->point = found != -1 ? found : node->body_start;
  window_adjust_pagetop(window);
}

// Reads one line; on an abort runs the abort command and gives null.
char *
read_or_abort(WINDOW *&window, const char *prompt)
{
  char *answer = info_read_in_echo_area(window, prompt);
  if (!answer)
    info_abort_key(active_window, 0, 0);
  return answer;
}

const char *
file_of_node(NODE *node)
{
  if (!node)
    return "";
  if (node->parent)
    return node->parent;
  return node->filename ? node->filename : "";
}

}  // namespace

std::string
prompt_with(const char *format, const char *arg)
{
  int len = snprintf(nullptr, 0, format, arg);
  if (len < 0)
    return format;
  std::string text(static_cast<size_t>(len) + 1, '\0');
  snprintf(&text[0], text.size(), format, arg);
  text.resize(static_cast<size_t>(len));
  return text;
}

REFERENCE **
nearest_xref(REFERENCE **list, long pos)
{
  if (!list || !list[0])
    return nullptr;
  REFERENCE *best = nullptr;
  long best_distance = 0;
  for (int i = 0; list[i]; i++) {
    REFERENCE *ref = list[i];
    if (ref->start <= pos && pos <= ref->end) {
      best = ref;
      break;
    }
    long distance = labs(pos - (ref->start - 5));
    long to_end = labs(pos - ref->end);
    if (to_end < distance)
      distance = to_end;
    if (!best || distance <= best_distance) {
      best = ref;
      best_distance = distance;
    }
  }
  return reference_list({info_copy_reference(best)});
}

static void
info_menu_or_ref_item(WINDOW *window, int, unsigned char, REFERENCE_LIST_BUILDER *builder,
                      int ask_p)
{
  bool menus = builder == info_menu_of_node;
  REFERENCE **list = window->node ? builder(window->node) : nullptr;
  if (!list) {
    info_error("%s", menus ? msg_no_menu_node : msg_no_xref_node);
    return;
  }

  REFERENCE *defentry = default_reference(window, list, menus);
  char *answer = nullptr;
  if (ask_p) {
    std::string prompt;
    if (defentry)
      prompt =
          prompt_with(menus ? _("Menu item (%s): ") : _("Follow xref (%s): "), defentry->label);
    else
      prompt = menus ? _("Menu item: ") : _("Follow xref: ");
    answer = info_read_completing_in_echo_area(window, prompt.c_str(), list);
    window = active_window;
    if (!answer) {
      free_reference(defentry);
      info_free_references(list);
      info_abort_key(window, 0, 0);
      return;
    }
    if (!*answer) {
      free(answer);
      answer = defentry ? xstrdup(defentry->label) : nullptr;
    }
  } else {
    if (!defentry) {
      info_free_references(list);
      return;
    }
    answer = xstrdup(defentry->label);
  }

  if (answer) {
    REFERENCE *entry = entry_of_answer(answer, defentry, list, window->point);
    if (!entry) {
      info_error(_("The reference disappeared! (%s)."), answer);
    } else {
      NODE *before = window->node;
      info_select_reference(window, entry);
      if (window->node != before) {
        if (!menus && !(window->node->flags & NF_ANCHOR))
          point_at_label(window, entry->label);
        move_to_logical_line(window, entry->line_number);
      }
    }
  }

  free(answer);
  free_reference(defentry);
  info_free_references(list);
  if (!info_error_was_printed)
    window_clear_echo_area();
}

void
info_menu_item(WINDOW *window, int count, unsigned char key)
{
  info_menu_or_ref_item(window, count, key, info_menu_of_node, 1);
}

void
info_xref_item(WINDOW *window, int count, unsigned char key)
{
  info_menu_or_ref_item(window, count, key, info_xrefs_of_node, 1);
}

void
info_select_reference_this_line(WINDOW *window, int count, unsigned char key)
{
  const char *line = "";
  if (window->line_starts) {
    int at = window_line_of_point(window);
    if (at != -1 && static_cast<size_t>(at) < window->line_count)
      line = window->line_starts[at];
  }
  long room = window->node ? window->node->contents + window->node->nodelen - line : 0;
  bool menu_line = *line && room >= 2 && strncmp(line, "* ", 2) == 0;
  info_menu_or_ref_item(window, count, key, menu_line ? info_menu_of_node : info_xrefs_of_node, 0);
}

void
info_find_menu(WINDOW *window, int, unsigned char)
{
  NODE *node = window->node;
  long offset = -1;
  if (node) {
    SEARCH_BINDING binding{node->contents, 0, node->nodelen, SB_FOLD_CASE | SB_FAR_END};
    if (search("\n* Menu:", &binding, &offset) != search_success)
      offset = -1;
  }
  if (offset == -1) {
    info_error("%s", msg_no_menu_node);
    return;
  }
  window->point = offset;
  window_adjust_pagetop(window);
  window->flags |= WINDOW_NEEDS_UPDATE;
}

void
info_visit_menu(WINDOW *window, int, unsigned char)
{
  REFERENCE **menu = window->node ? info_menu_of_node(window->node) : nullptr;
  if (!menu) {
    info_error("%s", msg_no_menu_node);
    return;
  }
  for (int i = 0; menu[i] && !info_error_was_printed; i++) {
    WINDOW *opened = window_make_window(window->node);
    window_tile_windows(1);
    if (!opened) {
      info_error("%s", msg_win_too_small);
      break;
    }
    active_window = opened;
    info_select_reference(opened, menu[i]);
  }
  info_free_references(menu);
}

void
info_goto_node(WINDOW *window, int, unsigned char)
{
  FILE_BUFFER *current = file_buffer_of_window(window);
  std::vector<REFERENCE *> entries;
  for (int i = 0; info_loaded_files && info_loaded_files[i]; i++) {
    FILE_BUFFER *fb = info_loaded_files[i];
    entries.push_back(label_only_reference("(" + std::string(fb->filename) + ")*"));
    for (int t = 0; fb->tags && fb->tags[t]; t++) {
      std::string name = fb->tags[t]->nodename;
      if (fb != current)
        name = "(" + std::string(fb->filename) + ")" + name;
      entries.push_back(label_only_reference(name));
    }
  }
  REFERENCE **list = reference_list(entries);
  char *answer = info_read_maybe_completing(window, _("Goto node: "), list);
  info_free_references(list);
  if (!answer) {
    info_abort_key(active_window, 0, 0);
    return;
  }
  canonicalize_whitespace(answer);
  if (*answer)
    info_parse_and_select(answer, window);
  free(answer);
  if (!info_error_was_printed)
    window_clear_echo_area();
}

void
info_man(WINDOW *window, int, unsigned char)
{
  char *answer = read_or_abort(window, _("Get Manpage: "));
  if (!answer)
    return;
  canonicalize_whitespace(answer);
  if (*answer) {
    std::string spec = "(" MANPAGE_FILE_BUFFER_NAME ")";
    spec += answer;
    info_parse_and_select(spec.c_str(), window);
  }
  free(answer);
  if (!info_error_was_printed)
    window_clear_echo_area();
}

void
info_menu_sequence(WINDOW *window, int, unsigned char)
{
  char *answer = read_or_abort(window, _("Follow menus: "));
  if (!answer)
    return;
  canonicalize_whitespace(answer);
  bool shown_message = false;
  if (*answer) {
    NODE *start = info_get_node(nullptr, nullptr, NODE_SCAN_DEFAULT);
    if (!start)
      start = info_get_node(file_of_node(window->node), nullptr, NODE_SCAN_DEFAULT);
    if (!start) {
      info_error(msg_cant_find_node, "Top");
    } else {
      char **menus = split_list_of_nodenames(answer);
      NODE *err_node = nullptr;
      NODE *reached = info_follow_menus(start, menus, &err_node);
      free(menus);
      if (err_node) {
        show_error_node(err_node);
        shown_message = true;
        info_free_node(reached);
      } else {
        info_set_node_of_window(1, window, reached);
      }
    }
  }
  free(answer);
  if (!info_error_was_printed && !shown_message)
    window_clear_echo_area();
}

void
info_goto_invocation_node(WINDOW *window, int, unsigned char)
{
  std::string file = file_of_node(window->node);
  char *program = program_name_from_file_name(file.c_str());
  std::string prompt = prompt_with(_("Find Invocation node of [%s]: "), program);
  char *answer = read_or_abort(window, prompt.c_str());
  if (!answer) {
    free(program);
    return;
  }
  const char *name = *answer ? answer : program;
  NODE *top = info_get_node(file.c_str(), nullptr, NODE_SCAN_DEFAULT);
  if (!top)
    info_error(msg_cant_find_node, "Top");
  info_intuit_options_node(window, top, name);
  free(answer);
  free(program);
}
