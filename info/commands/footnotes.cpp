// The footnotes window.
#include "commands/footnotes.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/motion.h"
#include "commands/search.h"
#include "i18n.h"
#include "keys/variables.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/internal-node.h"
#include "store/references.h"
#include "store/scan.h"
#include "store/text-buffer.h"
#include "xalloc.h"

static char footnote_nodename[] = "*Footnotes*";

namespace {

const char footnote_separator[] = "---------- Footnotes ----------";

// 1 for a reference to the separate footnotes node of a node named name:
// name "-Footnotes", or name "-Footnote-" and a digit.
bool
names_footnotes_node(const char *target, const std::string &name)
{
  std::string prefix = name + "-Footnote";
  if (!target || strncmp(target, prefix.c_str(), prefix.size()) != 0)
    return false;
  const char *rest = target + prefix.size();
  // For a node "Intro" the prefix is "Intro-Footnote": the target "Intro-Footnotes" leaves "s" and
  // "Intro-Footnote-3" leaves "-3", both accepted, while "Intro-Footnote-x" is refused.
  return strcmp(rest, "s") == 0 || (rest[0] == '-' && isdigit(static_cast<unsigned char>(rest[1])));
}

// The bytes of holder's text from the start of the line after offset.
std::string
text_after_line(NODE *holder, long offset)
{
  const char *text = holder->contents;
  const char *end = text + holder->nodelen;
  const char *nl = static_cast<const char *>(memchr(text + offset, '\n', end - (text + offset)));
  // Nothing follows the last line, so the result is empty; the caller still counts the footnotes
  // as found.
  if (!nl)
    return std::string();
  return std::string(nl + 1, end);
}

}  // namespace

// Footnotes under a separator in the node itself win; otherwise the node's references are searched
// for a separate footnotes node. Either way the text is copied into a new record.
NODE *
make_footnotes_node(NODE *node)
{
  if (!node || !node->contents)
    return nullptr;
  std::string footnotes;
  bool found = false;

  long offset = info_search_in_node(footnote_separator, node, 0, nullptr, 1, 0, 0);
  if (offset != -1) {
    footnotes = text_after_line(node, offset);
    found = true;
  } else if (node->nodename) {
    std::string name = node->nodename;
    REFERENCE **refs = info_xrefs_of_node(node);
    for (int i = 0; refs && refs[i]; i++) {
      if (!names_footnotes_node(refs[i]->nodename, name))
        continue;
      // The reference may name a single footnote, but the whole "-Footnotes" node is fetched. The
      // first matching reference settles the search, even when that node cannot be read.
      std::string fn_name = name + "-Footnotes";
      NODE *holder = info_get_node(node->parent ? node->parent : node->filename, fn_name.c_str(),
                                   NODE_SCAN_VERBATIM);
      if (holder) {
        // Offset 0 drops the holder's first line. The text is copied before the holder is freed.
        footnotes = text_after_line(holder, 0);
        found = true;
        info_free_node(holder);
      }
      break;
    }
    info_free_references(refs);
  }
  if (!found)
    return nullptr;

  struct text_buffer text;
  text_buffer_init(&text);
  text_buffer_printf(&text, _("*** Footnotes appearing in the node `%s' ***\n"),
                     node->nodename ? node->nodename : "");
  text_buffer_add_string(&text, footnotes.data(), footnotes.size());
  // The closing NUL is counted in text.off, so the node's length below is one less.
  text_buffer_add_char(&text, '\0');

  NODE *fn = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  fn->contents = text.base;
  fn->nodelen = static_cast<long>(text.off - 1);
  fn->display_pos = 0;
  fn->body_start = 0;
  name_internal_node(fn, footnote_nodename);
  return fn;
}

static WINDOW *
find_footnotes_window()
{
  return get_internal_info_window(footnote_nodename);
}

// The new node is built before any window is touched, so its absence decides between removing the
// window and making or refilling it.
int
info_get_or_remove_footnotes(WINDOW *window)
{
  WINDOW *fn_win = find_footnotes_window();
  if (fn_win && fn_win == window)
    return FOOTNOTES_SHOWN;
  // The echo area's line has no footnotes: moving into it during a read
  // leaves the text windows' footnotes as they are.
  if (window == the_echo_area)
    return FOOTNOTES_NONE;

  NODE *new_footnotes = make_footnotes_node(window->node);
  if (!new_footnotes) {
    // The last remaining window is kept even if it shows footnotes.
    if (fn_win && windows->next)
      info_delete_window_internal(fn_win);
    return FOOTNOTES_NONE;
  }

  if (!fn_win) {
    // The last window is made active just for the call, so that the new window comes at the
    // bottom; the user's own active window is then restored.
    WINDOW *old_active = active_window;
    WINDOW *last = windows;
    while (last->next)
      last = last->next;
    active_window = last;
    fn_win = window_make_window(new_footnotes);
    active_window = old_active;
    if (!fn_win) {
      // No window or history has taken the node yet, so its text and record are both freed here.
      free(new_footnotes->contents);
      free(new_footnotes);
      if (auto_footnotes_p)
        inform_in_echo_area(_("Footnotes could not be displayed"));
      return FOOTNOTES_NO_ROOM;
    }
  }

  window_set_node_of_window(fn_win, new_footnotes);
  // The argument is a change, not a height: 5 lines in a window 8 high give -3. The casts keep the
  // difference signed.
  window_change_window_height(fn_win, static_cast<int>(fn_win->line_count) -
                                          static_cast<int>(fn_win->height));
  remember_window_and_node(fn_win, new_footnotes);
  add_gcable_pointer(new_footnotes->contents);
  return FOOTNOTES_SHOWN;
}

void
info_show_footnotes(WINDOW *window, int count, unsigned char)
{
  // A negative count closes the footnotes window; zero or more shows or refreshes it.
  if (count < 0) {
    WINDOW *fn_win = find_footnotes_window();
    if (fn_win && windows->next)
      info_delete_window_internal(fn_win);
    return;
  }
  switch (info_get_or_remove_footnotes(window)) {
  case FOOTNOTES_NONE:
    info_error("%s", msg_no_foot_node);
    break;
  case FOOTNOTES_NO_ROOM:
    info_error("%s", msg_win_too_small);
    break;
  default:
    break;
  }
}

void
footnotes_follow_node(WINDOW *window)
{
  // The result is dropped: a node without footnotes is no error when merely moving about.
  if (auto_footnotes_p)
    info_get_or_remove_footnotes(window);
}
