// The incremental search: the point follows the string as it is typed, and
// a stack of saved window positions undoes it key by key.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <wctype.h>

#include "commands/footnotes.h"
#include "commands/search.h"
#include "commands/window.h"
#include "i18n.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "keys/variables.h"
#include "mbiter.h"
#include "mbstring.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "screen/pagetop.h"
#include "screen/terminal.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/input.h"
#include "terminated-array.h"
#include "xalloc.h"

namespace {

SEARCH_STATE **isearch_states = nullptr;
int isearch_states_index = 0;
int isearch_states_slots = 0;

char *isearch_string = nullptr;
int isearch_string_index = 0;
int isearch_string_size = 0;

// How many entries the window's history had when the search began.
int isearch_history_length = 0;

// The last string with which a search ended other than by aborting.
char *last_isearch_accepted = nullptr;

const unsigned char isearch_terminate_search_key = 0x1B;

const unsigned char DEL = 0x7F;
const unsigned char CONTROL_H = 0x08;
const unsigned char CONTROL_Q = 0x11;
const unsigned char RET = 0x0D;

void
push_isearch(WINDOW *window, int search_index, int direction, int failing)
{
  auto *state = static_cast<SEARCH_STATE *>(xmalloc(sizeof(SEARCH_STATE)));
  window_get_state(window, state);
  state->search_index = search_index;
  state->direction = direction;
  state->failing = failing;
  append_terminated(isearch_states, isearch_states_index, isearch_states_slots, state, 20);
}

// Shows a state again: the history entry of its node becomes the current
// one again, so that the window keeps showing its history's current
// record; a state whose record is no longer in the history shows the
// window's node from its start.
void
restore_isearch_state(WINDOW *window, SEARCH_STATE *state)
{
  if (state->node != window->node) {
    if (history_make_current(window, state->node)) {
      // The nodes the search went through since leave the history again.
      INFO_WINDOW *iw = get_info_window_of_window(window);
      while (iw->nodes_index > isearch_history_length && iw->nodes_index - 1 > iw->current)
        history_remove_entry(iw, iw->nodes_index - 1);
    } else {
      state->node = window->node;
      state->pagetop = 0;
      state->point = 0;
    }
  }
  window_set_state(window, state);
  // Setting the state flags nothing: the restored place must be drawn, also
  // when the search ends on it at once (an abort) and draws no more.
  window->flags |= WINDOW_NEEDS_UPDATE;
}

void
pop_isearch(WINDOW *window, int *search_index, int *direction, int *failing)
{
  if (isearch_states_index == 0)
    return;
  SEARCH_STATE *state = isearch_states[--isearch_states_index];
  isearch_states[isearch_states_index] = nullptr;
  restore_isearch_state(window, state);
  *search_index = state->search_index;
  *direction = state->direction;
  *failing = state->failing;
  free(state);
}

void
free_isearch_states()
{
  for (int i = 0; i < isearch_states_index; i++)
    free(isearch_states[i]);
  isearch_states_index = 0;
  if (isearch_states)
    isearch_states[0] = nullptr;
}

void
show_isearch_prompt(int dir, const char *string, int failing_p)
{
  std::string prompt;
  if (failing_p)
    prompt = _("Failing ");
  if (dir < 0)
    prompt += use_regex ? _("Regexp I-search backward: ") : _("I-search backward: ");
  else
    prompt += use_regex ? _("Regexp I-search: ") : _("I-search: ");
  mbi_iterator_t iter;
  for (mbi_init(iter, string, strlen(string)); mbi_avail(iter); mbi_advance(iter)) {
    const mbchar_t &ch = mbi_cur(iter);
    if (ch.bytes > 1 && ch.wc_valid && iswprint(static_cast<wint_t>(ch.wc))) {
      // A typed character of the locale shows as itself, as in a read.
      prompt.append(ch.ptr, ch.bytes);
      continue;
    }
    for (size_t i = 0; i < ch.bytes; i++) {
      unsigned char c = static_cast<unsigned char>(ch.ptr[i]);
      if (c == '\t')
        prompt += "\\t";
      else if (c == '\n')
        prompt += "\\n";
      else if (c == ' ')
        prompt += ' ';
      else
        prompt += pretty_keyname(c);
    }
  }
  window_message_in_echo_area("%s", prompt.c_str());
  display_cursor_at_point(active_window);
}

void
add_to_isearch_string(const std::string &bytes)
{
  int len = static_cast<int>(bytes.size());
  if (isearch_string_index + len + 1 >= isearch_string_size) {
    isearch_string_size += len + 100;
    isearch_string = static_cast<char *>(xrealloc(isearch_string, isearch_string_size));
  }
  memcpy(isearch_string + isearch_string_index, bytes.data(), bytes.size());
  isearch_string_index += len;
  isearch_string[isearch_string_index] = '\0';
}

// The literal search of one key that added ADDED bytes: the point stays, or
// moves on by them, when the longer string still matches where the last one
// did.
int
literal_isearch_step(WINDOW *window, int dir, int case_sensitive, long added)
{
  long len = isearch_string_index;
  size_t chars = mbslen(isearch_string);
  const char *text = window->node->contents;
  long nodelen = window->node->nodelen;
  auto same = [&](long at) {
    if (at < 0 || at + len > nodelen)
      return false;
    return case_sensitive ? strncmp(text + at, isearch_string, static_cast<size_t>(len)) == 0
                          : mbsncasecmp(text + at, isearch_string, chars) == 0;
  };
  if (dir < 0) {
    if (same(window->point))
      return 0;
  } else if (added > 0 && window->point + added <= nodelen && same(window->point - len + added)) {
    window->point += added;
    return 0;
  }
  return info_search_internal(isearch_string, window, dir, case_sensitive, nullptr);
}

// A backward pattern grown by a key is first tried where the last match
// begins, since the backward range ends there and cannot hold a match that
// starts at its end; 0 found there, 1 not, -1 a pattern in error.
int
regexp_isearch_at_match(WINDOW *window, int case_sensitive, SEARCH_BINDING *bnd)
{
  long offset;
  SEARCH_BINDING here;
  int found = info_search_in_node_internal(isearch_string, window->node, bnd->start, nullptr, 1,
                                           case_sensitive, 0, 1, &offset, &here);
  if (found == search_failure)
    return -1;
  if (found != search_success || here.start != bnd->start)
    return 1;
  *bnd = here;
  set_remembered_pagetop_and_point(window);
  window->point = here.start;
  window_adjust_pagetop(window);
  return 0;
}

// While the search waits for keys a resize must not delete the window it
// searches; once it ends, a read it ran in keeps its own window again.
class searched_window_kept {
 public:
  explicit searched_window_kept(WINDOW *window)
  {
    if (window != the_echo_area)
      window_kept_by_resize = window;
  }
  ~searched_window_kept() { echo_area_keep_calling_window(); }
  searched_window_kept(const searched_window_kept &) = delete;
  searched_window_kept &operator=(const searched_window_kept &) = delete;
};

}  // namespace

static void
incremental_search(WINDOW *window, int count, unsigned char)
{
  int dir = count < 0 ? -1 : 1;
  int search_result = 0;
  int prev_result = 0;
  int case_sensitive = 0;
  SEARCH_BINDING bnd = {nullptr, -1, 0, 0};
  // The node the match range was found in; a range from another node
  // (after DEL went back across nodes) would start beyond this one's text.
  NODE *bnd_node = nullptr;
  // The match range of each saved step, so that a step taken back searches
  // on from the match it had rather than from the one undone.
  std::vector<std::pair<SEARCH_BINDING, NODE *>> ranges;
  auto push_step = [&]() {
    push_isearch(window, isearch_string_index, dir, search_result);
    ranges.emplace_back(bnd, bnd_node);
  };
  auto pop_step = [&]() {
    pop_isearch(window, &isearch_string_index, &dir, &search_result);
    if (!ranges.empty()) {
      bnd = ranges.back().first;
      bnd_node = ranges.back().second;
      ranges.pop_back();
    }
  };
  SEARCH_STATE orig_state;
  window_get_state(window, &orig_state);
  INFO_WINDOW *iw = get_info_window_of_window(window);
  isearch_history_length = iw ? iw->nodes_index : 0;

  if (!isearch_string) {
    isearch_string_size = 50;
    isearch_string = static_cast<char *>(xmalloc(isearch_string_size));
  }
  isearch_string_index = 0;
  isearch_string[0] = '\0';
  show_isearch_prompt(dir, isearch_string, 0);
  isearch_is_active = 1;
  searched_window_kept kept(window);

  while (isearch_is_active) {
    // Keys typed ahead of the search may have changed other windows too;
    // the catch-up draws every window still to be drawn.
    if (!info_any_buffered_input_p() && display_was_interrupted_p) {
      display_update_display(windows);
      display_cursor_at_point(active_window);
    }
    unsigned char key = info_get_input_char();
    SEARCH_STATE mystate;
    window_get_state(window, &mystate);
    bool do_search = true;
    // The bytes this key added to the string, if any.
    long added = 0;

    if (key == DEL || key == CONTROL_H) {
      if (isearch_states_index == 0) {
        terminal_ring_bell();
        continue;
      }
      pop_step();
      isearch_string[isearch_string_index] = '\0';
      do_search = false;
    } else {
      bool quoted = false;
      if (key == CONTROL_Q) {
        key = info_get_input_char();
        quoted = true;
      }
      push_step();
      // A character of several bytes typed whole joins the string whole,
      // as it does in a read, and one DEL takes it out again.
      std::string typed;
      bool whole = info_read_typed_character(key, typed);
      const KEYMAP_ENTRY &entry = window->keymap[key];
      COMMAND_FUNCTION *func = nullptr;
      if (entry.type == KE_COMMAND && entry.function)
        func = entry.function->func;
      bool unbound = entry.type == KE_COMMAND && !func;

      if (whole || quoted || isprint(key) || unbound) {
        if (!whole)
          typed.assign(1, static_cast<char>(key));
        add_to_isearch_string(typed);
        added = static_cast<long>(typed.size());
      } else if ((func == isearch_forward && dir > 0) || (func == isearch_backward && dir < 0)) {
        if (isearch_string_index == 0) {
          if (!last_isearch_accepted)
            continue;
          int len = static_cast<int>(strlen(last_isearch_accepted));
          if (len + 1 > isearch_string_size) {
            isearch_string_size += len + 10;
            isearch_string = static_cast<char *>(xrealloc(isearch_string, isearch_string_size));
          }
          memcpy(isearch_string, last_isearch_accepted, len + 1);
          isearch_string_index = len;
        } else if (!search_result) {
          // At either end of the node there is nowhere further to look.
          long moved = window->point + dir;
          if (moved < 0 || moved > window->node->nodelen) {
            search_result = 1;
            terminal_ring_bell();
            do_search = false;
          } else {
            window->point = moved;
            bnd.start = -1;
          }
        }
      } else if (func == isearch_forward || func == isearch_backward) {
        dir = -dir;
      } else if (func == info_abort_key && search_result && isearch_states_index) {
        terminal_ring_bell();
        while (isearch_states_index && search_result)
          pop_step();
        isearch_string[isearch_string_index] = '\0';
        show_isearch_prompt(dir, isearch_string, search_result);
        continue;
      } else {
        if (isearch_string_index && func != info_abort_key) {
          free(last_isearch_accepted);
          last_isearch_accepted = xstrdup(isearch_string);
        }
        if (key == isearch_terminate_search_key) {
          // An escape sequence already waiting is read whole by the loop.
          if (info_any_buffered_input_p())
            info_set_pending_input(key);
        } else if (key != RET) {
          info_set_pending_input(key);
        }
        if (func == info_abort_key)
          restore_isearch_state(window, &orig_state);
        if (!echo_area_is_active)
          window_clear_echo_area();
        if (auto_footnotes_p)
          info_get_or_remove_footnotes(window);
        isearch_is_active = 0;
        continue;
      }
    }

    if (do_search) {
      show_isearch_prompt(dir, isearch_string, search_result);
      if (string_has_upper_case(isearch_string))
        case_sensitive = 1;
      if (use_regex) {
        if (bnd.start != -1 && (window->node != bnd_node || bnd.start > window->node->nodelen))
          bnd.start = -1;
        search_result = 1;
        if (added > 0 && dir < 0 && bnd.start != -1)
          search_result = regexp_isearch_at_match(window, case_sensitive, &bnd);
        if (search_result > 0)
          search_result = info_search_internal(isearch_string, window, dir, case_sensitive, &bnd);
        if (!search_result)
          bnd_node = window->node;
      } else if (!search_result)
        search_result = literal_isearch_step(window, dir, case_sensitive, added);
      if (search_result && !prev_result)
        terminal_ring_bell();
    }

    show_isearch_prompt(dir, isearch_string, search_result);
    if (!search_result) {
      if (window->node == mystate.node && window->pagetop != mystate.pagetop) {
        int new_top = window->pagetop;
        window->pagetop = mystate.pagetop;
        set_window_pagetop(window, new_top);
      }
      // The flag tells of this update alone, so that an interrupted one is
      // finished at the start of the next pass.
      display_was_interrupted_p = 0;
      display_update_one_window(window);
      display_cursor_at_point(window);
    }
    prev_result = search_result;
  }

  free_isearch_states();
  info_gc_file_buffers();
  if (!echo_area_is_active)
    window_clear_echo_area();
}

void
isearch_forward(WINDOW *window, int count, unsigned char key)
{
  incremental_search(window, count, key);
}

void
isearch_backward(WINDOW *window, int count, unsigned char key)
{
  incremental_search(window, -count, key);
}
