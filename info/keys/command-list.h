// The reader's command vocabulary: every command name with its action
// number, its handler and its documentation, in action-number order.  Both
// the reader's command table and keymint's name table expand this one list,
// so the action numbers written into key files always name the same command
// on both sides.
#ifndef SCRIVEL_INFO_KEYS_COMMAND_LIST_H
#define SCRIVEL_INFO_KEYS_COMMAND_LIST_H

#include "i18n.h"

// X(action number, name, handler, documentation); keymint ignores the last two.
// clang-format off
#define INFO_COMMAND_LIST(X) \
  X(0, "next-line", info_next_line, N_("Move down to the next line")) \
  X(1, "prev-line", info_prev_line, N_("Move up to the previous line")) \
  X(2, "end-of-line", info_end_of_line, N_("Move to the end of the line")) \
  X(3, "beginning-of-line", info_beginning_of_line, N_("Move to the start of the line")) \
  X(4, "forward-char", info_forward_char, N_("Move forward a character")) \
  X(5, "backward-char", info_backward_char, N_("Move backward a character")) \
  X(6, "forward-word", info_forward_word, N_("Move forward a word")) \
  X(7, "backward-word", info_backward_word, N_("Move backward a word")) \
  X(8, "global-next-node", info_global_next_node, N_("Move forwards or down through node structure")) \
  X(9, "global-prev-node", info_global_prev_node, N_("Move backwards or up through node structure")) \
  X(10, "scroll-forward", info_scroll_forward, N_("Scroll forward in this window")) \
  X(11, "scroll-forward-set-window", info_scroll_forward_set_window, N_("Scroll forward in this window and set default window size")) \
  X(12, "scroll-forward-page-only", info_scroll_forward_page_only, N_("Scroll forward in this window staying within node")) \
  X(13, "scroll-forward-page-only-set-window", info_scroll_forward_page_only_set_window, N_("Scroll forward in this window staying within node and set default window size")) \
  X(14, "scroll-backward", info_scroll_backward, N_("Scroll backward in this window")) \
  X(15, "scroll-backward-set-window", info_scroll_backward_set_window, N_("Scroll backward in this window and set default window size")) \
  X(16, "scroll-backward-page-only", info_scroll_backward_page_only, N_("Scroll backward in this window staying within node")) \
  X(17, "scroll-backward-page-only-set-window", info_scroll_backward_page_only_set_window, N_("Scroll backward in this window staying within node and set default window size")) \
  X(18, "beginning-of-node", info_beginning_of_node, N_("Move to the start of this node")) \
  X(19, "end-of-node", info_end_of_node, N_("Move to the end of this node")) \
  X(20, "down-line", info_down_line, N_("Scroll down by lines")) \
  X(21, "up-line", info_up_line, N_("Scroll up by lines")) \
  X(22, "scroll-half-screen-down", info_scroll_half_screen_down, N_("Scroll down by half screen size")) \
  X(23, "scroll-half-screen-up", info_scroll_half_screen_up, N_("Scroll up by half screen size")) \
  X(24, "next-window", info_next_window, N_("Select the next window")) \
  X(25, "prev-window", info_prev_window, N_("Select the previous window")) \
  X(26, "split-window", info_split_window, N_("Split the current window")) \
  X(27, "delete-window", info_delete_window, N_("Delete the current window")) \
  X(28, "keep-one-window", info_keep_one_window, N_("Delete all other windows")) \
  X(29, "scroll-other-window", info_scroll_other_window, N_("Scroll the other window")) \
  X(30, "scroll-other-window-backward", info_scroll_other_window_backward, N_("Scroll the other window backward")) \
  X(31, "grow-window", info_grow_window, N_("Grow (or shrink) this window")) \
  X(32, "tile-windows", info_tile_windows, N_("Divide the available screen space among the visible windows")) \
  X(33, "toggle-wrap", info_toggle_wrap, N_("Toggle the state of line wrapping in the current window")) \
  X(34, "toggle-regexp", info_toggle_regexp, N_("Toggle the usage of regular expressions in searches")) \
  X(35, "next-node", info_next_node, N_("Select the Next node")) \
  X(36, "prev-node", info_prev_node, N_("Select the Prev node")) \
  X(37, "up-node", info_up_node, N_("Select the Up node")) \
  X(38, "last-node", info_last_node, N_("Select the last node in this file")) \
  X(39, "first-node", info_first_node, N_("Select the first node in this file")) \
  X(40, "last-menu-item", info_last_menu_item, N_("Select the last item in this node's menu")) \
  X(41, "menu-digit", info_menu_digit, N_("Select this menu item")) \
  X(42, "menu-item", info_menu_item, N_("Read a menu item and select its node")) \
  X(43, "xref-item", info_xref_item, N_("Read a footnote or cross reference and select its node")) \
  X(44, "find-menu", info_find_menu, N_("Move to the start of this node's menu")) \
  X(45, "visit-menu", info_visit_menu, N_("Visit as many menu items at once as possible")) \
  X(46, "goto-node", info_goto_node, N_("Read a node name and select it")) \
  X(47, "menu-sequence", info_menu_sequence, N_("Read a list of menus starting from dir and follow them")) \
  X(48, "goto-invocation-node", info_goto_invocation_node, N_("Find the node describing program invocation")) \
  X(49, "man", info_man, N_("Read a manpage reference and select it")) \
  X(50, "top-node", info_top_node, N_("Select the node `Top' in this file")) \
  X(51, "dir-node", info_dir_node, N_("Select the node `(dir)'")) \
  X(52, "history-node", info_history_node, N_("Select the most recently selected node")) \
  X(53, "kill-node", info_kill_node, N_("Kill this node")) \
  X(54, "view-file", info_view_file, N_("Read the name of a file and select it")) \
  X(55, "print-node", info_print_node, N_("Pipe the contents of this node through INFO_PRINT_COMMAND")) \
  X(56, "search-case-sensitively", info_search_case_sensitively, N_("Read a string and search for it case-sensitively")) \
  X(57, "search", info_search, N_("Read a string and search for it")) \
  X(58, "search-backward", info_search_backward, N_("Read a string and search backward for it")) \
  X(59, "search-next", info_search_next, N_("Repeat last search in the same direction")) \
  X(60, "search-previous", info_search_previous, N_("Repeat last search in the reverse direction")) \
  X(61, "isearch-forward", isearch_forward, N_("Search interactively for a string as you type it")) \
  X(62, "isearch-backward", isearch_backward, N_("Search interactively for a string as you type it")) \
  X(63, "move-to-prev-xref", info_move_to_prev_xref, N_("Move to the previous cross reference")) \
  X(64, "move-to-next-xref", info_move_to_next_xref, N_("Move to the next cross reference")) \
  X(65, "select-reference-this-line", info_select_reference_this_line, N_("Select reference or menu item appearing on this line")) \
  X(66, "abort-key", info_abort_key, N_("Cancel current operation")) \
  X(67, "move-to-window-line", info_move_to_window_line, N_("Move the cursor to a specific line of the window")) \
  X(68, "redraw-display", info_redraw_display, N_("Redraw the display")) \
  X(69, "quit", info_quit, N_("Quit using Info")) \
  X(70, "do-lowercase-version", info_do_lowercase_version, N_("Run command bound to this key's lowercase variant")) \
  X(71, "add-digit-to-numeric-arg", info_add_digit_to_numeric_arg, N_("Add this digit to the current numeric argument")) \
  X(72, "universal-argument", info_universal_argument, N_("Start (or multiply by 4) the current numeric argument")) \
  X(73, "numeric-arg-digit-loop", info_numeric_arg_digit_loop, N_("Internally used by \\[universal-argument]")) \
  X(74, "echo-area-forward", ea_forward, N_("Move forward a character")) \
  X(75, "echo-area-backward", ea_backward, N_("Move backward a character")) \
  X(76, "echo-area-beg-of-line", ea_beg_of_line, N_("Move to the start of this line")) \
  X(77, "echo-area-end-of-line", ea_end_of_line, N_("Move to the end of this line")) \
  X(78, "echo-area-forward-word", ea_forward_word, N_("Move forward a word")) \
  X(79, "echo-area-backward-word", ea_backward_word, N_("Move backward a word")) \
  X(80, "echo-area-delete", ea_delete, N_("Delete the character under the cursor")) \
  X(81, "echo-area-rubout", ea_rubout, N_("Delete the character behind the cursor")) \
  X(82, "echo-area-abort", ea_abort, N_("Cancel or quit operation")) \
  X(83, "echo-area-newline", ea_newline, N_("Accept (or force completion of) this line")) \
  X(84, "echo-area-quoted-insert", ea_quoted_insert, N_("Insert next character verbatim")) \
  X(85, "echo-area-insert", ea_insert, N_("Insert this character")) \
  X(86, "echo-area-tab-insert", ea_tab_insert, N_("Insert a TAB character")) \
  X(87, "echo-area-transpose-chars", ea_transpose_chars, N_("Transpose characters at point")) \
  X(88, "echo-area-yank", ea_yank, N_("Yank back the contents of the last kill")) \
  X(89, "echo-area-yank-pop", ea_yank_pop, N_("Yank back a previous kill")) \
  X(90, "echo-area-kill-line", ea_kill_line, N_("Kill to the end of the line")) \
  X(91, "echo-area-backward-kill-line", ea_backward_kill_line, N_("Kill to the beginning of the line")) \
  X(92, "echo-area-kill-word", ea_kill_word, N_("Kill the word following the cursor")) \
  X(93, "echo-area-backward-kill-word", ea_backward_kill_word, N_("Kill the word preceding the cursor")) \
  X(94, "echo-area-possible-completions", ea_possible_completions, N_("List possible completions")) \
  X(95, "echo-area-complete", ea_complete, N_("Insert completion")) \
  X(96, "echo-area-scroll-completions-window", ea_scroll_completions_window, N_("Scroll the completions window")) \
  X(97, "get-help-window", info_get_help_window, N_("Display help message")) \
  X(98, "get-info-help-node", info_get_info_help_node, N_("Visit Info node `(info)Help'")) \
  X(99, "describe-key", describe_key, N_("Print documentation for KEY")) \
  X(100, "where-is", info_where_is, N_("Show what to type to execute a given command")) \
  X(101, "describe-command", describe_command, N_("Read the name of an Info command and describe it")) \
  X(102, "execute-command", info_execute_command, N_("Read a command name in the echo area and execute it")) \
  X(103, "set-screen-height", set_screen_height, N_("Set the height of the displayed window")) \
  X(104, "index-search", info_index_search, N_("Look up a string in the index for this file")) \
  X(105, "next-index-match", info_next_index_match, N_("Go to the next matching index item from the last `\\[index-search]' command")) \
  X(106, "index-apropos", info_index_apropos, N_("Grovel all known info file's indices for a string and build a menu")) \
  X(107, "virtual-index", info_virtual_index, N_("List all matches of a string in the index")) \
  X(108, "list-visited-nodes", list_visited_nodes, N_("Make a window containing a menu of all of the currently visited nodes")) \
  X(109, "select-visited-node", select_visited_node, N_("Select a node which has been previously visited in a visible window")) \
  X(110, "show-footnotes", info_show_footnotes, N_("Show the footnotes associated with this node in another window")) \
  X(111, "describe-variable", describe_variable, N_("Explain the use of a variable")) \
  X(112, "set-variable", set_variable, N_("Set the value of an Info variable"))
// clang-format on

// The action number of each command, named after its handler.
enum info_action {
#define INFO_ACTION_ENUM(n, name, func, doc) A_##func,
  INFO_COMMAND_LIST(INFO_ACTION_ENUM)
#undef INFO_ACTION_ENUM
  A_NCOMMANDS
};

// The numbers written beside the names must match their places in the list.
#define INFO_ACTION_CHECK(n, name, func, doc) \
  static_assert(A_##func == (n), "command " name " is out of order");
INFO_COMMAND_LIST(INFO_ACTION_CHECK)
#undef INFO_ACTION_CHECK

static_assert(A_NCOMMANDS == 113, "the key file format knows 113 commands");

// One row of keymint's name table.
typedef struct function_key {
  const char *name;
  unsigned char code;
} FUNCTION_KEY;

// The 113 command names with their action numbers, then a row with a null name.
extern const FUNCTION_KEY function_key_array[];

#endif
