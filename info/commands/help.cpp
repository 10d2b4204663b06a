// The help window, whose node is written afresh from the key maps on every
// request, and the commands that describe keys and find a command's keys.
#include "commands/help.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/extended.h"
#include "i18n.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "mbstring.h"
#include "pathname.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "session/history.h"
#include "session/input.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/filesys.h"
#include "store/infopath.h"
#include "store/internal-node.h"
#include "store/scan.h"

// The help node made last; null before the first request and after a help window could not be
// made.
NODE *internal_info_help_node = nullptr;

namespace {

char *internal_info_help_node_contents = nullptr;
char info_help_nodename[] = "*Info Help*";

// The window that shows a help node; they are told apart by the name,
// which every help record borrows from info_help_nodename.
WINDOW *
help_window_of_chain()
{
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node && w->node->nodename == info_help_nodename)
      return w;
  return nullptr;
}

// Lines are printed in this order up to the null, each carrying its own newline. N_ merely marks a
// text; translate looks it up when the help is built, and replace_in_documentation then fills in
// the bracketed command names, so a translation must keep those names.
const char *info_internal_help_text[] = {
    N_("Basic Info command keys\n"),
    "\n",
    N_("\\%-10[quit-help]  Close this help window.\n"),
    N_("\\%-10[quit]  Quit Info altogether.\n"),
    N_("\\%-10[get-info-help-node]  Invoke the Info tutorial.\n"),
    "\n",
    N_("\\%-10[prev-line]  Move up one line.\n"),
    N_("\\%-10[next-line]  Move down one line.\n"),
    N_("\\%-10[scroll-backward]  Scroll backward one screenful.\n"),
    N_("\\%-10[scroll-forward]  Scroll forward one screenful.\n"),
    N_("\\%-10[beginning-of-node]  Go to the beginning of this node.\n"),
    N_("\\%-10[end-of-node]  Go to the end of this node.\n"),
    "\n",
    N_("\\%-10[move-to-next-xref]  Skip to the next hypertext link.\n"),
    N_("\\%-10[select-reference-this-line]  Follow the hypertext link under the cursor.\n"),
    N_("\\%-10[history-node]  Go back to the last node seen in this window.\n"),
    "\n",
    N_("\\%-10[global-prev-node]  Go to the previous node in the document.\n"),
    N_("\\%-10[global-next-node]  Go to the next node in the document.\n"),
    N_("\\%-10[prev-node]  Go to the previous node on this level.\n"),
    N_("\\%-10[next-node]  Go to the next node on this level.\n"),
    N_("\\%-10[up-node]  Go up one level.\n"),
    N_("\\%-10[top-node]  Go to the top node of this document.\n"),
    N_("\\%-10[dir-node]  Go to the main `directory' node.\n"),
    "\n",
    N_("1...9       Pick the first...ninth item in this node's menu.\n"),
    N_("\\%-10[last-menu-item]  Pick the last item in this node's menu.\n"),
    N_("\\%-10[menu-item]  Pick a menu item specified by name.\n"),
    N_("\\%-10[xref-item]  Follow a cross reference specified by name.\n"),
    N_("\\%-10[goto-node]  Go to a node specified by name.\n"),
    "\n",
    N_("\\%-10[search]  Search forward for a specified string.\n"),
    N_("\\%-10[search-previous]  Search for previous occurrence.\n"),
    N_("\\%-10[search-next]  Search for next occurrence.\n"),
    N_("\\%-10[index-search]  Search for a specified string in the index, and\n"
       "              select the node referenced by the first entry found.\n"),
    N_("\\%-10[virtual-index]  Synthesize menu of matching index entries.\n"),
    "\n",
    N_("\\%-10[abort-key]  Cancel the current operation.\n"),
    "\n",
    nullptr,
};

// An empty text must not reach gettext, which would answer with the
// catalog's header.
const char *
translate(const char *text)
{
  return *text && strcmp(text, "\n") != 0 ? _(text) : text;
}

// The printable form of keys, which may hold NUL bytes (C-@) that end the
// strings pretty_keyseq reads.
std::string
keys_text(const std::string &keys)
{
  std::string text;
  size_t at = 0;
  while (at < keys.size()) {
    // Splits at each NUL: the keys C-x, C-@, a give the run C-x, the name of key 0, and the run a,
    // joined by spaces. Without a further NUL the run reaches the end, and at then passes the size
    // and ends the loop.
    size_t nul = keys.find('\0', at);
    if (nul == std::string::npos)
      nul = keys.size();
    if (nul > at) {
      if (!text.empty())
        text += ' ';
      text += pretty_keyseq(keys.substr(at, nul - at).c_str());
    }
    if (nul < keys.size()) {
      if (!text.empty())
        text += ' ';
      text += pretty_keyname(0);
    }
    at = nul + 1;
  }
  return text;
}

// Lists a map depth first, carrying the keys typed so far in prefix. A map that led back to itself
// would recurse without end.
void
dump_map(const std::string &prefix, Keymap map)
{
  for (int key = 0; key < 256; key++) {
    // Appending a char to a std::string keeps key 0 as a real byte, where a C string would end.
    std::string keys = prefix + static_cast<char>(key);
    const KEYMAP_ENTRY &entry = map[key];
    if (entry.type == KE_KEYMAP) {
      dump_map(keys, keymap_of(entry));
      continue;
    }
    InfoCommand *cmd = entry.function;
    if (!cmd)
      continue;
    std::string doc = function_documentation(cmd);
    if (doc.empty())
      continue;
    // Neighbouring keys with the same command share one line: if 1 to 9 all run it, the text is "1
    // .. 9". The test against 255 keeps last + 1 inside the 256 entries, and key is set to last
    // below so that the loop resumes after the run.
    int last = key;
    while (last < 255 && map[last + 1].type == KE_COMMAND && map[last + 1].function == cmd)
      last++;
    std::string text = keys_text(keys);
    if (last != key)
      text += " .. " + keys_text(prefix + static_cast<char>(last));
    printf_to_message_buffer("%s\t", text.c_str());
    printf_to_message_buffer("(%s)", function_name(cmd));
    // The description shares the line if it fits to the right of column 40: on a screen 80 wide
    // that allows up to 39 bytes. A longer one goes on a line of its own.
    if (doc.size() + 40 < the_screen->width) {
      // A long key text or name already past column 40 still gets a tab,
      // so that it never runs into its description.
      int width = message_buffer_length_this_line();
      // With tab stops every eight columns, a width of 20 grows to 24, 32 and 40, so three tabs
      // are written; a width of 43 still gets one.
      do {
        printf_to_message_buffer("\t");
        width += character_width('\t', width);
      } while (width < 40);
    } else {
      printf_to_message_buffer("\n     ");
    }
    printf_to_message_buffer("%s\n", doc.c_str());
    key = last;
  }
}

// Tells whether the command has a key sequence recorded for either of the two maps that the help
// lists. Sequences recorded for another map do not count.
bool
has_root_key(InfoCommand *cmd)
{
  for (FUNCTION_KEYSEQ *ks = cmd->keys; ks; ks = ks->next)
    if (ks->map == info_keymap || ks->map == echo_area_keymap)
      return true;
  return false;
}

// Lists the commands left out of both key listings, each preceded by the keys that run a command
// by name.
void
dump_unbound_commands()
{
  std::string via = where_is(info_keymap, InfoCmd(info_execute_command));
  // The heading waits for the first command that qualifies, so when every command has a key
  // neither the heading nor the closing blank line appears.
  bool first = true;
  for (InfoCommand *cmd = function_doc_array; cmd->func; cmd++) {
    if (cmd == InfoCmd(info_do_lowercase_version) || has_root_key(cmd))
      continue;
    if (first) {
      printf_to_message_buffer("---------------------\n\n");
      if (!via.empty())
        printf_to_message_buffer(_("The following commands can only be invoked via %s:\n\n"),
                                 via.c_str());
      else
        printf_to_message_buffer("%s", _("The following commands cannot be invoked at all:\n\n"));
      first = false;
    }
    printf_to_message_buffer("%s %s\n     %s\n", via.c_str(), function_name(cmd),
                             function_documentation(cmd));
  }
  if (!first)
    printf_to_message_buffer("\n");
}

// The first of equally tall windows wins. The result is null when the chain is empty, which the
// caller checks before reading a height.
WINDOW *
tallest_window()
{
  WINDOW *tallest = windows;
  for (WINDOW *w = windows; w; w = w->next)
    if (w->height > tallest->height)
      tallest = w;
  return tallest;
}

// Records where the active window stands before the help takes over the focus or the window
// itself. It must run while active_window is still the old one.
void
save_active_position()
{
  if (active_window)
    set_remembered_pagetop_and_point(active_window);
}

}  // namespace

static void
dump_map_to_message_buffer(const char *prefix, Keymap map)
{
  dump_map(prefix, map);
}

// Builds the whole help text in the message buffer and turns it into a node: the fixed help, the
// search path, both key maps, then the commands without keys. The flag says whether the help will
// have no other window beside it, and is passed on to the expansion of each help line.
void
create_internal_info_help_node(int help_is_only_window_p)
{
  // The message buffer is shared with other lists, so it is emptied first, and nothing else may
  // write to it before message_buffer_to_node takes the text below.
  initialize_message_buffer();
  for (int i = 0; info_internal_help_text[i]; i++)
    printf_to_message_buffer("%s", replace_in_documentation(translate(info_internal_help_text[i]),
                                                            help_is_only_window_p));

  printf_to_message_buffer("---------------------\n");
  printf_to_message_buffer("%s", _("The current search path is:\n"));
  printf_to_message_buffer("%s\n", infopath ? infopath : "");
  printf_to_message_buffer("---------------------\n\n");
  printf_to_message_buffer("%s", _("Commands available in Info windows:\n\n"));
  dump_map_to_message_buffer("", info_keymap);
  printf_to_message_buffer("---------------------\n\n");
  printf_to_message_buffer("%s", _("Commands available in the echo area:\n\n"));
  dump_map_to_message_buffer("", echo_area_keymap);
  dump_unbound_commands();

  NODE *node = message_buffer_to_node();
  internal_info_help_node_contents = node->contents;
  add_gcable_pointer(node->contents);
  name_internal_node(node, info_help_nodename);
  // Shown like a document's node, so that the commands treat it as one.
  node->flags &= ~NF_INTERNAL;
  internal_info_help_node = node;
}

// Picks the window for the help: one already showing help is reused, a small screen gives up its
// active window, and otherwise a new window is made from the tallest. All three ways end by
// showing the freshly built node and recording it in the window's history.
static WINDOW *
info_find_or_create_help_window()
{
  WINDOW *help_window = help_window_of_chain();
  WINDOW *tallest = tallest_window();
  if (!tallest)
    return nullptr;
  // A tallest window of 23 lines is small and is reused whole; one of 24 is split.
  bool small = tallest->height < 24;

  // Settled before the node is built, since its text depends on the answer. An existing help
  // window is alone when it heads the chain and has no successor; without one, help on a small
  // screen is treated as the only window.
  int only = help_window ? (help_window == windows && !windows->next) : small;
  create_internal_info_help_node(only);

  if (help_window) {
    save_active_position();
    active_window = help_window;
  } else if (small) {
    save_active_position();
    // From the echo area the help goes to a text window all the same.
    if (active_window == the_echo_area || !active_window)
      active_window = tallest;
    help_window = active_window;
  } else {
    // window_make_window is not told which window to divide, so the choice is made through
    // active_window.
    active_window = tallest;
    help_window = window_make_window(internal_info_help_node);
    if (!help_window) {
      // The text is already registered with add_gcable_pointer, so just the record is freed, and
      // the global is cleared so that it does not point at freed memory.
      free(internal_info_help_node);
      internal_info_help_node = nullptr;
      return nullptr;
    }
  }
  window_set_node_of_window(help_window, internal_info_help_node);
  remember_window_and_node(help_window, internal_info_help_node);
  return help_window;
}

void
info_get_help_window(WINDOW *, int, unsigned char)
{
  WINDOW *help_window = info_find_or_create_help_window();
  if (!help_window) {
    info_error("%s", msg_cant_make_help);
    return;
  }
  active_window = help_window;
  active_window->flags |= WINDOW_NEEDS_UPDATE;
}

namespace {

// The keys typed for describe-key; a hand-made key file could chain more
// prefixes than this, and the reading stops there.
const size_t describe_key_max = 49;

// The high bit is taken off before tolower and put back after, so 0xC1, an A with that bit,
// becomes 0xE1, an a with it.
unsigned char
lowercase_key(unsigned char key)
{
  if (key > 128)
    return static_cast<unsigned char>(tolower(key & 0x7F) | 0x80);
  return static_cast<unsigned char>(tolower(key));
}

}  // namespace

// Follows the typed keys from the window's map through one prefix map after another, until a key
// leads to a command or to nothing. The command is described, not run.
void
describe_key(WINDOW *window, int, unsigned char)
{
  std::string keys;
  Keymap map = window->keymap;
  for (;;) {
    // Checked before each read: after 49 keys that were all prefixes, the sequence is reported as
    // undefined and no further key is taken.
    if (keys.size() >= describe_key_max) {
      message_in_echo_area(_("%s is undefined."), keys_text(keys).c_str());
      return;
    }
    // The prompt is written anew for every key, so after a prefix it shows the keys typed so far.
    message_in_echo_area(_("Describe key: %s"), keys_text(keys).c_str());
    unsigned char key = info_get_input_char();
    unmessage_in_echo_area();
    keys += static_cast<char>(key);

    const KEYMAP_ENTRY &entry = map[key];
    if (entry.type == KE_KEYMAP) {
      map = keymap_of(entry);
      continue;
    }
    if (!entry.function) {
      message_in_echo_area(_("%s is undefined."), keys_text(keys).c_str());
      return;
    }
    // Such a key stands for its lowercase form, so it is undefined when that form has no command
    // in the same map. Otherwise the description below is of the lowercase command itself, not of
    // the command it leads to.
    if (entry.function == InfoCmd(info_do_lowercase_version)) {
      const KEYMAP_ENTRY &lower = map[lowercase_key(key)];
      if (lower.type == KE_COMMAND && !lower.function) {
        message_in_echo_area(_("%s is undefined."), keys_text(keys).c_str());
        return;
      }
    }
    std::string text = keys_text(keys);
    window_message_in_echo_area("%s (%s): %s.", text.c_str(), function_name(entry.function),
                                function_documentation(entry.function));
    return;
  }
}

void
info_where_is(WINDOW *window, int count, unsigned char key)
{
  char *line = read_function_name(_("Where is command: "), window);
  // Null means the read was aborted, while an empty answer ends the command quietly.
  if (!line) {
    info_abort_key(active_window, count, key);
    return;
  }
  if (!*line) {
    free(line);
    return;
  }
  InfoCommand *cmd = named_function(line);
  if (!cmd) {
    info_error(_("There is no function named `%s'"), line);
  } else {
    // The keys are looked up in the map of the window active after the read. Null and an empty
    // text both mean that no key was found; an answer holding the command's own name means that
    // the name has to be typed, hence the wording with "only".
    const char *found = where_is(active_window->keymap, cmd);
    std::string keys = found ? found : "";
    if (keys.empty())
      info_error(_("`%s' is not on any keys"), line);
    else if (keys.find(function_name(cmd)) != std::string::npos)
      window_message_in_echo_area(_("%s can only be invoked via %s."), line, keys.c_str());
    else
      window_message_in_echo_area(_("%s can be invoked via %s."), line, keys.c_str());
  }
  free(line);
}

namespace {

// The Info manual is found under the name "info" with any of the
// document suffixes and compression suffixes after it.
bool
info_manual_file_p(const char *filename)
{
  if (!filename)
    return false;
  std::string name = filename_non_directory(filename);
  // At most one compression suffix is removed, and not when it is the whole name. With .gz and
  // .info among the suffixes, "info.info.gz" first becomes "info.info", and the loop below then
  // finds the stem "info".
  for (const COMPRESSION_ALIST *c = compress_suffixes; c->suffix; c++) {
    size_t len = strlen(c->suffix);
    if (name.size() > len && name.compare(name.size() - len, len, c->suffix) == 0) {
      name.resize(name.size() - len);
      break;
    }
  }
  // The search goes on after a suffix that fits but leaves another stem, since a later suffix may
  // still leave "info". The stem is compared without regard to case.
  for (const char **suffix = info_suffixes; *suffix; suffix++) {
    size_t len = strlen(*suffix);
    if (name.size() >= len && name.compare(name.size() - len, len, *suffix) == 0 &&
        mbscasecmp(name.substr(0, name.size() - len).c_str(), "info") == 0)
      return true;
  }
  return false;
}

bool
info_help_node_p(const NODE *node)
{
  // A node of a manual in parts names its part; the main file names the manual.
  return node && node->nodename &&
         info_manual_file_p(node->parent ? node->parent : node->filename) &&
         (strcmp(node->nodename, "Help") == 0 || strcmp(node->nodename, "Help-Small-Screen") == 0);
}

}  // namespace

void
info_get_info_help_node(WINDOW *, int, unsigned char)
{
  // A tutorial already on screen is reused, keeping its place, and the manual is not looked up
  // again.
  for (WINDOW *w = windows; w; w = w->next)
    if (info_help_node_p(w->node)) {
      if (w != active_window) {
        active_window = w;
        w->flags |= WINDOW_NEEDS_UPDATE;
      }
      return;
    }

  // Chosen from the height before any split, so the node still matches the window it was asked
  // from.
  const char *nodename = active_window->height < 24 ? "Help-Small-Screen" : "Help";
  NODE *node = info_get_node("info", nodename, NODE_SCAN_DEFAULT);
  if (!node) {
    // A recorded file error says more than the general message that the node was not found, so it
    // is preferred.
    if (info_recent_file_error)
      info_error("%s", info_recent_file_error);
    else
      info_error(msg_cant_file_node, "info", nodename);
    return;
  }

  WINDOW *window = active_window;
  // A window of 46 lines or more is split and the tutorial shown in the new part; at 45 or fewer
  // it replaces the node in the active window.
  if (window->height > 45) {
    window = window_make_window(node);
    if (!window) {
      // No window has taken the node, so it is released here.
      info_free_node(node);
      info_error("%s", msg_win_too_small);
      return;
    }
    active_window = window;
  }
  info_set_node_of_window(1, window, node);
  window->flags |= WINDOW_NEEDS_UPDATE;
}
