// Menu paths from the command line, and the descent to the node that
// documents a program's options.
#include "commands/menupath.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/pointers.h"
#include "i18n.h"
#include "mbstring.h"
#include "pathname.h"
#include "screen/message.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/infopath.h"
#include "store/man.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

// The first name info_follow_menus ever took, recognised by its address:
// only it may stand for a document file or a manual page.
const char *first_menu_name = nullptr;

const char *const invocation_nodes[] = {
    "%s invocation", "Invoking %s", "Preliminaries", "Invocation", "Command Arguments",
    "Invoking `%s'", "%s options",  "Options",       "Option ",    "Invoking",
    "All options",   "Arguments",   "%s cmdline",    "%s",         nullptr,
};

NODE *
message_about(NODE **err_node, const char *format, const char *name, NODE *node)
{
  if (!err_node)
    return node;
  std::string rep = node_printed_rep(node);
  if (name)
    *err_node = format_message_node(format, name, rep.c_str());
  else
    *err_node = format_message_node(format, rep.c_str());
  return node;
}

// A name that matched no menu item, tried as a document and then as a
// manual page.
NODE *
document_or_manpage(const char *name)
{
  if (NODE *node = info_get_node(name, nullptr, NODE_SCAN_DEFAULT)) {
    std::string copy = name;
    add_file_directory_to_path(&copy[0]);
    return node;
  }
  return make_manpage_node(name);
}

REFERENCE *
menu_entry_for(const char *name, REFERENCE **menu)
{
  if (REFERENCE *entry = info_get_labeled_reference(name, menu))
    return entry;
  for (int i = 0; menu[i]; i++)
    if (mbscasecmp(menu[i]->label, name) == 0)
      return menu[i];
  size_t len = strlen(name);
  for (int i = 0; menu[i]; i++)
    if (mbsncasecmp(menu[i]->label, name, len) == 0)
      return menu[i];
  return nullptr;
}

const char *
file_of(NODE *node, REFERENCE *entry)
{
  if (entry->filename)
    return entry->filename;
  return node->parent ? node->parent : node->filename;
}

}  // namespace

NODE *
info_follow_menus(NODE *initial_node, char **menus, NODE **err_node)
{
  if (err_node)
    *err_node = nullptr;
  NODE *node = initial_node;
  for (; *menus; menus++) {
    const char *arg = *menus;
    if (*arg == ' ')
      arg++;
    if (!first_menu_name)
      first_menu_name = arg;
    bool first = arg == first_menu_name;

    REFERENCE **menu = info_menu_of_node(node);
    NODE *next = nullptr;
    if (!menu) {
      // A fresh dir file has a menu line but no items: the first name may
      // still be an installed document that no dir file lists.
      if (first)
        next = document_or_manpage(arg);
      if (!next)
        return message_about(err_node, _("No menu in node `%s'."), nullptr, node);
    } else if (REFERENCE *entry = menu_entry_for(arg, menu)) {
      next = info_get_node(file_of(node, entry), entry->nodename, NODE_SCAN_VERBATIM);
      if (!next && first)
        next = make_manpage_node(arg);
      if (!next && entry->nodename && strcmp(entry->nodename, entry->label) == 0)
        next = info_get_node(entry->label, "Top", NODE_SCAN_DEFAULT);
      if (!next) {
        message_about(err_node, _("Unable to find node referenced by `%s' in `%s'."), entry->label,
                      node);
        info_free_references(menu);
        return node;
      }
    } else {
      if (first)
        next = document_or_manpage(arg);
      if (!next) {
        info_free_references(menu);
        return message_about(err_node, _("No menu item `%s' in node `%s'."), arg, node);
      }
    }
    info_free_references(menu);
    info_free_node(node);
    node = next;
  }
  return node;
}

char **
split_list_of_nodenames(char *str)
{
  std::vector<char *> names;
  char *start = str;
  for (char *p = str;; p++) {
    if (*p == ',' && p != start) {
      *p = '\0';
      names.push_back(start);
      start = p + 1;
    } else if (*p == '\0') {
      names.push_back(start);
      break;
    }
  }
  char **list = static_cast<char **>(xmalloc((names.size() + 1) * sizeof(char *)));
  for (size_t i = 0; i < names.size(); i++)
    list[i] = names[i];
  list[names.size()] = nullptr;
  return list;
}

REFERENCE *
entry_in_menu(const char *arg, REFERENCE **menu, int exact)
{
  if (REFERENCE *entry = info_get_labeled_reference(arg, menu))
    return entry;
  if (exact || !menu)
    return nullptr;
  for (int i = 0; menu[i]; i++)
    if (mbscasecmp(menu[i]->label, arg) == 0)
      return menu[i];
  size_t len = strlen(arg);
  REFERENCE *last = nullptr;
  for (int i = 0; menu[i]; i++)
    if (mbsncasecmp(menu[i]->label, arg, len) == 0)
      last = menu[i];
  return last;
}

char *
program_name_from_file_name(const char *file_name)
{
  std::string name = filename_non_directory(file_name);
  for (size_t i = name.size(); i-- > 1;) {
    if (name[i] != '.')
      continue;
    if (name.compare(i, 5, ".info") == 0 || name.compare(i, 4, ".inf") == 0 ||
        (i + 1 < name.size() && name[i + 1] >= '0' && name[i + 1] <= '9')) {
      name.resize(i);
      break;
    }
  }
  return xstrdup(name.c_str());
}

NODE *
info_intuit_options_node_of(NODE *node, const char *program)
{
  // A menu that leads back to a node already passed would make the descent
  // endless, so it stops there.
  std::vector<std::string> passed;
  while (node) {
    passed.push_back(node_key(node));

    REFERENCE **menu = info_menu_of_node(node);
    if (!menu)
      break;
    REFERENCE *entry = nullptr;
    for (int i = 0; !entry && invocation_nodes[i]; i++) {
      std::string pattern = invocation_nodes[i];
      size_t at = pattern.find("%s");
      if (at != std::string::npos)
        pattern.replace(at, 2, program);
      entry = entry_in_menu(pattern.c_str(), menu, !invocation_nodes[i + 1]);
    }
    if (!entry) {
      info_free_references(menu);
      break;
    }
    NODE *next = info_get_node(file_of(node, entry), entry->nodename, NODE_SCAN_VERBATIM);
    info_free_references(menu);
    if (!next)
      break;
    std::string there = node_key(next);
    bool seen = false;
    for (const std::string &p : passed)
      seen = seen || p == there;
    info_free_node(node);
    node = next;
    if (seen)
      break;
  }
  return node;
}

void
info_intuit_options_node(WINDOW *window, NODE *initial_node, const char *program)
{
  if (!initial_node)
    return;
  NODE *node = info_intuit_options_node_of(initial_node, program);
  info_set_node_of_window(1, window, node);
  if (!info_error_was_printed)
    window_clear_echo_area();
}
