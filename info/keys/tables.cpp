// The built-in key bindings, written in the notation the help texts use
// and turned into key sections while compiling, so that they are applied
// exactly like a user's key file.
//
// Notation: keys of one sequence are separated by blanks, and "|" separates
// sequences bound to the same command, in the order they are bound (a later
// binding of a command is the one its help shows).  "C-" is the control
// character, "M-" the Meta form (bit 7 set), ESC TAB LFD RET SPC DEL name
// themselves, {Right} {Left} {Up} {Down} {PgUp} {PgDn} {Home} {End}
// {Delete} {Insert} are the terminal's special keys, and {C-k} is the key
// C-k written as the special-key marker with its escape code.

#include "keys/tables.h"

#include <array>
#include <cstddef>

#include "keys/command-list.h"

namespace {

struct binding_row {
  const char *keys;
  const char *command;
};

// Default bindings of the text windows.
constexpr binding_row quillon_info_rows[] = {
    {"TAB", "move-to-next-xref"},
    {"LFD | RET", "select-reference-this-line"},
    {"C-a", "beginning-of-line"},
    {"C-b", "backward-char"},
    {"C-e", "end-of-line"},
    {"C-f", "forward-char"},
    {"C-h", "get-help-window"},
    {"C-l", "redraw-display"},
    {"C-n", "next-line"},
    {"C-p", "prev-line"},
    {"C-r", "isearch-backward"},
    {"C-s", "isearch-forward"},
    {"C-u", "universal-argument"},
    {"C-v", "scroll-forward-page-only"},
    {",", "next-index-match"},
    {"/", "search"},
    {"0", "last-menu-item"},
    {"1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9", "menu-digit"},
    {"<", "first-node"},
    {">", "last-node"},
    {"?", "get-help-window"},
    {"[", "global-prev-node"},
    {"]", "global-next-node"},
    {"b", "beginning-of-node"},
    {"d", "dir-node"},
    {"e", "end-of-node"},
    {"f", "xref-item"},
    {"g", "goto-node"},
    {"G", "menu-sequence"},
    {"h", "get-help-window"},
    {"H", "get-info-help-node"},
    {"i", "index-search"},
    {"I", "virtual-index"},
    {"l", "history-node"},
    {"m", "menu-item"},
    {"n", "next-node"},
    {"O", "goto-invocation-node"},
    {"p", "prev-node"},
    {"r", "xref-item"},
    {"R", "toggle-regexp"},
    {"s", "search"},
    {"S", "search-case-sensitively"},
    {"t", "top-node"},
    {"u", "up-node"},
    {"ESC 0 | ESC 1 | ESC 2 | ESC 3 | ESC 4 | ESC 5 | ESC 6 | ESC 7 | ESC 8 | ESC 9 | ESC -",
     "add-digit-to-numeric-arg"},
    {"ESC C-f", "show-footnotes"},
    {"ESC C-g", "abort-key"},
    {"ESC TAB", "move-to-prev-xref"},
    {"ESC C-v", "scroll-other-window"},
    {"ESC <", "beginning-of-node"},
    {"ESC >", "end-of-node"},
    {"ESC b", "backward-word"},
    {"ESC f", "forward-word"},
    {"ESC r", "move-to-window-line"},
    {"ESC v", "scroll-backward-page-only"},
    {"M-0 | M-1 | M-2 | M-3 | M-4 | M-5 | M-6 | M-7 | M-8 | M-9 | M--", "add-digit-to-numeric-arg"},
    {"M-C-f", "show-footnotes"},
    {"M-C-g", "abort-key"},
    {"M-TAB", "move-to-prev-xref"},
    {"M-C-v", "scroll-other-window"},
    {"M-<", "beginning-of-node"},
    {"M->", "end-of-node"},
    {"M-b", "backward-word"},
    {"M-f", "forward-word"},
    {"M-r", "move-to-window-line"},
    {"M-v", "scroll-backward-page-only"},
    {"ESC x | M-x", "execute-command"},
    {"C-x C-b", "list-visited-nodes"},
    {"C-x C-c", "quit"},
    {"C-x C-f", "view-file"},
    {"C-x C-g", "abort-key"},
    {"C-x C-v", "view-file"},
    {"C-x 0", "delete-window"},
    {"C-x 1", "keep-one-window"},
    {"C-x 2", "split-window"},
    {"C-x ^", "grow-window"},
    {"C-x b", "select-visited-node"},
    {"C-x k", "kill-node"},
    {"C-x n", "search-next"},
    {"C-x N", "search-previous"},
    {"C-x o", "next-window"},
    {"C-x t", "tile-windows"},
    {"C-x w", "toggle-wrap"},
    {"{PgUp}", "scroll-backward"},
    {"{PgDn}", "scroll-forward"},
    {"ESC O A | ESC [ A", "prev-line"},
    {"ESC O B | ESC [ B", "next-line"},
    {"{Right} | ESC O C | ESC [ C", "forward-char"},
    {"{Left} | ESC O D | ESC [ D", "backward-char"},
    {"{Home}", "beginning-of-node"},
    {"{End}", "end-of-node"},
    {"{Delete}", "scroll-backward"},
    {"ESC {PgUp}", "scroll-other-window-backward"},
    {"ESC {PgDn}", "scroll-other-window"},
    {"ESC {Up} | ESC ESC O A | ESC ESC [ A", "prev-line"},
    {"ESC {Down} | ESC ESC O B | ESC ESC [ B", "next-line"},
    {"ESC {Right} | ESC ESC O C | ESC ESC [ C", "forward-word"},
    {"ESC {Left} | ESC ESC O D | ESC ESC [ D", "backward-word"},
    {"q", "quit"},
    {"x", "delete-window"},
    {"SPC", "scroll-forward"},
    {"DEL", "scroll-backward"},
    {"{", "search-previous"},
    {"}", "search-next"},
    {"C-g", "abort-key"},
    {"{Up}", "prev-line"},
    {"{Down}", "next-line"},
};

// Default bindings of the echo area.
constexpr binding_row quillon_ea_rows[] = {
    {"ESC 0 | ESC 1 | ESC 2 | ESC 3 | ESC 4 | ESC 5 | ESC 6 | ESC 7 | ESC 8 | ESC 9 | ESC - | M-0 "
     "| M-1 | M-2 | M-3 | M-4 | M-5 | M-6 | M-7 | M-8 | M-9 | M--",
     "add-digit-to-numeric-arg"},
    {"ESC C-g", "echo-area-abort"},
    {"ESC C-v", "echo-area-scroll-completions-window"},
    {"ESC b", "echo-area-backward-word"},
    {"ESC d", "echo-area-kill-word"},
    {"ESC f", "echo-area-forward-word"},
    {"ESC y", "echo-area-yank-pop"},
    {"ESC ?", "echo-area-possible-completions"},
    {"ESC TAB", "echo-area-tab-insert"},
    {"ESC DEL", "echo-area-backward-kill-word"},
    {"M-C-g", "echo-area-abort"},
    {"M-C-v", "echo-area-scroll-completions-window"},
    {"M-b", "echo-area-backward-word"},
    {"M-d", "echo-area-kill-word"},
    {"M-f", "echo-area-forward-word"},
    {"M-y", "echo-area-yank-pop"},
    {"M-?", "echo-area-possible-completions"},
    {"M-TAB", "echo-area-tab-insert"},
    {"M-DEL", "echo-area-backward-kill-word"},
    {"C-a", "echo-area-beg-of-line"},
    {"C-b", "echo-area-backward"},
    {"C-d", "echo-area-delete"},
    {"C-e", "echo-area-end-of-line"},
    {"C-f", "echo-area-forward"},
    {"C-g", "echo-area-abort"},
    {"C-h", "echo-area-rubout"},
    {"{C-k}", "echo-area-kill-line"},
    {"C-l", "redraw-display"},
    {"C-q", "echo-area-quoted-insert"},
    {"C-t", "echo-area-transpose-chars"},
    {"C-u", "universal-argument"},
    {"C-y", "echo-area-yank"},
    {"LFD | RET", "echo-area-newline"},
    {"SPC | TAB", "echo-area-complete"},
    {"?", "echo-area-possible-completions"},
    {"DEL", "echo-area-rubout"},
    {"C-x o", "next-window"},
    {"C-x DEL", "echo-area-backward-kill-line"},
    {"{Right} | ESC O C | ESC [ C", "echo-area-forward"},
    {"{Left} | ESC O D | ESC [ D", "echo-area-backward"},
    {"ESC {Right} | ESC ESC O C | ESC ESC [ C", "echo-area-forward-word"},
    {"ESC {Left} | ESC ESC O D | ESC ESC [ D", "echo-area-backward-word"},
    {"{Delete}", "echo-area-rubout"},
    {"{Home}", "echo-area-beg-of-line"},
    {"{End}", "echo-area-end-of-line"},
    {"ESC {Delete}", "echo-area-backward-kill-word"},
    {"C-x {Delete}", "echo-area-backward-kill-line"},
};

// Vi-like bindings of the text windows (--vi-keys).
constexpr binding_row vi_info_rows[] = {
    {"0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | -", "add-digit-to-numeric-arg"},
    {"TAB", "move-to-next-xref"},
    {"LFD | RET", "down-line"},
    {"C-a", "beginning-of-line"},
    {"C-b", "scroll-backward-page-only"},
    {"C-d", "scroll-half-screen-down"},
    {"C-e", "down-line"},
    {"C-f", "scroll-forward-page-only"},
    {"C-k", "up-line"},
    {"C-l", "redraw-display"},
    {"C-n", "down-line"},
    {"C-p", "up-line"},
    {"C-r", "redraw-display"},
    {"C-s", "isearch-forward"},
    {"C-u", "scroll-half-screen-up"},
    {"C-v", "scroll-forward-page-only"},
    {"C-y", "up-line"},
    {",", "next-index-match"},
    {"/", "search"},
    {"ESC 0", "last-menu-item"},
    {"ESC 1 | ESC 2 | ESC 3 | ESC 4 | ESC 5 | ESC 6 | ESC 7 | ESC 8 | ESC 9", "menu-digit"},
    {"M-0", "last-menu-item"},
    {"M-1 | M-2 | M-3 | M-4 | M-5 | M-6 | M-7 | M-8 | M-9", "menu-digit"},
    {"<", "first-node"},
    {">", "last-node"},
    {"?", "search-backward"},
    {"[", "global-prev-node"},
    {"]", "global-next-node"},
    {"'", "history-node"},
    {"b", "scroll-backward"},
    {"d", "scroll-half-screen-down"},
    {"e", "down-line"},
    {"E | : e", "view-file"},
    {"f | F", "scroll-forward-page-only"},
    {"g", "first-node"},
    {"G", "last-node"},
    {"h | H", "get-help-window"},
    {"i", "index-search"},
    {"I", "goto-invocation-node"},
    {"j", "next-line"},
    {"k", "prev-line"},
    {"l", "history-node"},
    {"m", "menu-item"},
    {"n", "search-next"},
    {"N", "search-previous"},
    {"O", "goto-invocation-node"},
    {"p", "prev-node"},
    {"Q | : q | : Q | Z Z", "quit"},
    {"r", "redraw-display"},
    {"R", "toggle-regexp"},
    {"s", "search"},
    {"S", "search-case-sensitively"},
    {"t", "top-node"},
    {"u", "scroll-half-screen-up"},
    {"w", "scroll-backward-page-only-set-window"},
    {"y", "up-line"},
    {"z", "scroll-forward-page-only-set-window"},
    {"ESC C-f", "show-footnotes"},
    {"ESC C-g", "abort-key"},
    {"ESC TAB", "move-to-prev-xref"},
    {"ESC SPC", "scroll-forward-page-only"},
    {"ESC C-v", "scroll-other-window"},
    {"ESC <", "beginning-of-node"},
    {"ESC >", "end-of-node"},
    {"ESC /", "search"},
    {"ESC ?", "search-backward"},
    {"ESC b", "beginning-of-node"},
    {"ESC d", "dir-node"},
    {"ESC e", "end-of-node"},
    {"ESC f", "xref-item"},
    {"ESC g", "select-reference-this-line"},
    {"ESC h", "get-info-help-node"},
    {"ESC I", "virtual-index"},
    {"ESC m", "menu-item"},
    {"ESC n", "search"},
    {"ESC N", "search-backward"},
    {"ESC r", "isearch-backward"},
    {"ESC s", "isearch-forward"},
    {"ESC t", "top-node"},
    {"ESC v", "scroll-backward-page-only"},
    {"ESC x | M-x", "execute-command"},
    {"ESC DEL", "scroll-other-window-backward"},
    {"C-x C-b", "list-visited-nodes"},
    {"C-x C-c", "quit"},
    {"C-x C-f", "view-file"},
    {"C-x C-g", "abort-key"},
    {"C-x C-v", "view-file"},
    {"C-x LFD | C-x RET", "select-reference-this-line"},
    {"C-x 0", "delete-window"},
    {"C-x 1", "keep-one-window"},
    {"C-x 2", "split-window"},
    {"C-x ^", "grow-window"},
    {"C-x b", "select-visited-node"},
    {"C-x g", "goto-node"},
    {"C-x i", "index-search"},
    {"C-x I", "goto-invocation-node"},
    {"C-x k", "kill-node"},
    {"C-x n", "next-node"},
    {"C-x o", "next-window"},
    {"C-x O", "goto-invocation-node"},
    {"C-x p", "prev-node"},
    {"C-x r", "xref-item"},
    {"C-x t", "tile-windows"},
    {"C-x u", "up-node"},
    {"C-x w", "toggle-wrap"},
    {"C-x ,", "next-index-match"},
    {"{PgUp}", "scroll-backward"},
    {"{PgDn}", "scroll-forward"},
    {"ESC O A | ESC [ A", "up-line"},
    {"ESC O B | ESC [ B", "down-line"},
    {"{Right} | ESC O C | ESC [ C", "scroll-forward-page-only"},
    {"{Left} | ESC O D | ESC [ D", "scroll-backward-page-only"},
    {"{Home}", "beginning-of-node"},
    {"{End}", "end-of-node"},
    {"ESC {PgDn}", "scroll-other-window"},
    {"ESC {PgUp} | ESC {Delete}", "scroll-other-window-backward"},
    {"ESC {Up} | ESC ESC O A | ESC ESC [ A", "prev-node"},
    {"ESC {Down} | ESC ESC O B | ESC ESC [ B", "next-node"},
    {"ESC {Right} | ESC ESC O C | ESC ESC [ C", "xref-item"},
    {"ESC {Left} | ESC ESC O D | ESC ESC [ D", "beginning-of-node"},
    {"C-x {Delete}", "echo-area-backward-kill-line"},
    {"q", "quit"},
    {"x", "delete-window"},
    {"SPC", "scroll-forward"},
    {"DEL", "scroll-backward"},
    {"{", "search-previous"},
    {"}", "search-next"},
    {"C-g", "abort-key"},
    {"{Up}", "up-line"},
    {"{Down}", "down-line"},
};

// Vi-like bindings of the echo area (--vi-keys).
constexpr binding_row vi_ea_rows[] = {
    {"ESC 1 | ESC 2 | ESC 3 | ESC 4 | ESC 5 | ESC 6 | ESC 7 | ESC 8 | ESC 9 | ESC - | M-1 | M-2 | "
     "M-3 | M-4 | M-5 | M-6 | M-7 | M-8 | M-9 | M--",
     "add-digit-to-numeric-arg"},
    {"ESC C-g", "echo-area-abort"},
    {"ESC C-h", "echo-area-backward-kill-word"},
    {"ESC C-v", "echo-area-scroll-completions-window"},
    {"ESC 0", "echo-area-beg-of-line"},
    {"ESC $", "echo-area-end-of-line"},
    {"ESC b", "echo-area-backward-word"},
    {"ESC d", "echo-area-kill-word"},
    {"ESC f", "echo-area-forward-word"},
    {"ESC h", "echo-area-forward"},
    {"ESC l", "echo-area-backward"},
    {"ESC w", "echo-area-forward-word"},
    {"ESC x", "echo-area-delete"},
    {"ESC X", "echo-area-kill-word"},
    {"ESC y", "echo-area-yank-pop"},
    {"ESC ?", "echo-area-possible-completions"},
    {"ESC TAB", "echo-area-tab-insert"},
    {"ESC DEL", "echo-area-kill-word"},
    {"M-C-g", "echo-area-abort"},
    {"M-C-h", "echo-area-backward-kill-word"},
    {"M-C-v", "echo-area-scroll-completions-window"},
    {"M-0", "echo-area-beg-of-line"},
    {"M-$", "echo-area-end-of-line"},
    {"M-b", "echo-area-backward-word"},
    {"M-d", "echo-area-kill-word"},
    {"M-f", "echo-area-forward-word"},
    {"M-h", "echo-area-forward"},
    {"M-l", "echo-area-backward"},
    {"M-w", "echo-area-forward-word"},
    {"M-x", "echo-area-delete"},
    {"M-X", "echo-area-kill-word"},
    {"M-y", "echo-area-yank-pop"},
    {"M-?", "echo-area-possible-completions"},
    {"M-TAB", "echo-area-tab-insert"},
    {"M-DEL", "echo-area-kill-word"},
    {"C-a", "echo-area-beg-of-line"},
    {"C-b", "echo-area-backward"},
    {"C-d", "echo-area-delete"},
    {"C-e", "echo-area-end-of-line"},
    {"C-f", "echo-area-forward"},
    {"C-g", "echo-area-abort"},
    {"C-h", "echo-area-rubout"},
    {"{C-k}", "echo-area-kill-line"},
    {"C-l", "redraw-display"},
    {"C-q", "echo-area-quoted-insert"},
    {"C-t", "echo-area-transpose-chars"},
    {"C-u", "echo-area-abort"},
    {"C-v", "echo-area-quoted-insert"},
    {"C-y", "echo-area-yank"},
    {"LFD | RET", "echo-area-newline"},
    {"SPC | TAB", "echo-area-complete"},
    {"?", "echo-area-possible-completions"},
    {"DEL", "echo-area-rubout"},
    {"C-x o", "next-window"},
    {"C-x DEL", "echo-area-backward-kill-line"},
    {"{Right} | ESC O C | ESC [ C", "echo-area-forward"},
    {"{Left} | ESC O D | ESC [ D", "echo-area-backward"},
    {"{Home}", "echo-area-beg-of-line"},
    {"{End}", "echo-area-end-of-line"},
    {"{Delete}", "echo-area-rubout"},
    {"ESC {Right} | ESC ESC O C | ESC ESC [ C", "echo-area-forward-word"},
    {"ESC {Left} | ESC ESC O D | ESC ESC [ D", "echo-area-backward-word"},
    {"ESC {Delete}", "echo-area-kill-word"},
    {"C-x {Delete}", "echo-area-backward-kill-line"},
};

constexpr const char *command_names[] = {
#define INFO_COMMAND_NAME(n, name, func, doc) name,
    INFO_COMMAND_LIST(INFO_COMMAND_NAME)
#undef INFO_COMMAND_NAME
};

constexpr unsigned char special_key_marker = 0x0B;

constexpr bool
same_text(const char *a, std::size_t n, const char *b)
{
  for (std::size_t i = 0; i < n; i++)
    if (a[i] != b[i])
      return false;
  return b[n] == 0;
}

// The action number of a command name; a name outside the table stops the
// build.
constexpr unsigned char
action_of(const char *name)
{
  for (std::size_t i = 0; i < sizeof command_names / sizeof *command_names; i++) {
    std::size_t n = 0;
    while (name[n])
      n++;
    if (same_text(name, n, command_names[i]))
      return static_cast<unsigned char>(i);
  }
  throw "unknown command name in a built-in key table";
}

// Writes the bytes of one key written as text (n characters at t) and
// returns their count; text that names no key stops the build.
constexpr std::size_t
encode_key(const char *t, std::size_t n, unsigned char *out)
{
  if (n > 2 && t[0] == 'M' && t[1] == '-') {
    std::size_t len = encode_key(t + 2, n - 2, out);
    out[0] |= 0x80;
    return len;
  }
  if (n == 3 && t[0] == 'C' && t[1] == '-') {
    out[0] = static_cast<unsigned char>(t[2] & ~0x60);
    return 1;
  }
  if (n == 1) {
    out[0] = static_cast<unsigned char>(t[0]);
    return 1;
  }
  struct named {
    const char *text;
    unsigned char byte;
  };
  constexpr named plain[] = {{"ESC", 0x1B}, {"TAB", 0x09}, {"LFD", 0x0A},
                             {"RET", 0x0D}, {"SPC", 0x20}, {"DEL", 0x7F}};
  for (const named &k : plain)
    if (same_text(t, n, k.text)) {
      out[0] = k.byte;
      return 1;
    }
  constexpr named special[] = {{"{Right}", 1},  {"{Left}", 2},    {"{Up}", 3},   {"{Down}", 4},
                               {"{PgUp}", 5},   {"{PgDn}", 6},    {"{Home}", 7}, {"{End}", 8},
                               {"{Delete}", 9}, {"{Insert}", 10}, {"{C-k}", 40}};
  for (const named &k : special)
    if (same_text(t, n, k.text)) {
      out[0] = special_key_marker;
      out[1] = k.byte;
      return 2;
    }
  throw "unknown key notation in a built-in key table";
}

// Walks the rows, writing the section through out when it is given, and
// returns the section's size or its number of records.
constexpr std::size_t
walk_rows(const binding_row *rows, std::size_t nrows, unsigned char *out, bool count_records)
{
  std::size_t size = 1, records = 0;
  unsigned char scratch[2] = {0, 0};
  if (out)
    out[0] = 0;  // the stop byte: a user's table may still add to these
  for (std::size_t r = 0; r < nrows; r++) {
    unsigned char action = action_of(rows[r].command);
    const char *p = rows[r].keys;
    while (*p) {
      // One sequence: keys up to "|" or the end.
      std::size_t start = size;
      while (*p && *p != '|') {
        const char *t = p;
        std::size_t n = 0;
        while (t[n] && t[n] != ' ')
          n++;
        size += encode_key(t, n, out ? out + size : scratch);
        p = t + n;
        while (*p == ' ')
          p++;
      }
      if (size == start)
        throw "empty key sequence in a built-in key table";
      if (out) {
        out[size] = 0;
        out[size + 1] = action;
      }
      size += 2;
      records++;
      if (*p == '|') {
        p++;
        while (*p == ' ')
          p++;
      }
    }
  }
  return count_records ? records : size;
}

template <std::size_t N>
constexpr std::size_t
section_size(const binding_row (&rows)[N])
{
  return walk_rows(rows, N, nullptr, false);
}

template <std::size_t N>
constexpr std::size_t
record_count(const binding_row (&rows)[N])
{
  return walk_rows(rows, N, nullptr, true);
}

template <std::size_t Size, std::size_t N>
constexpr std::array<unsigned char, Size>
make_section(const binding_row (&rows)[N])
{
  std::array<unsigned char, Size> section{};
  walk_rows(rows, N, &section[0], false);
  return section;
}

constexpr auto quillon_info_section =
    make_section<section_size(quillon_info_rows)>(quillon_info_rows);
constexpr auto quillon_ea_section = make_section<section_size(quillon_ea_rows)>(quillon_ea_rows);
constexpr auto vi_info_section = make_section<section_size(vi_info_rows)>(vi_info_rows);
constexpr auto vi_ea_section = make_section<section_size(vi_ea_rows)>(vi_ea_rows);

static_assert(quillon_info_section.size() == 553 && record_count(quillon_info_rows) == 151,
              "default text-window table");
static_assert(quillon_ea_section.size() == 291 && record_count(quillon_ea_rows) == 78,
              "default echo-area table");
static_assert(vi_info_section.size() == 669 && record_count(vi_info_rows) == 180,
              "vi-like text-window table");
static_assert(vi_ea_section.size() == 343 && record_count(vi_ea_rows) == 93,
              "vi-like echo-area table");

}  // namespace

const unsigned char *const default_quillon_like_info_keys = quillon_info_section.data();
const unsigned char *const default_quillon_like_ea_keys = quillon_ea_section.data();
const unsigned char *const default_vi_like_info_keys = vi_info_section.data();
const unsigned char *const default_vi_like_ea_keys = vi_ea_section.data();
const unsigned default_quillon_like_info_keys_len = quillon_info_section.size();
const unsigned default_quillon_like_ea_keys_len = quillon_ea_section.size();
const unsigned default_vi_like_info_keys_len = vi_info_section.size();
const unsigned default_vi_like_ea_keys_len = vi_ea_section.size();
