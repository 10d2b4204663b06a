// Completion in the echo area: the candidates among the read's items for
// the answer typed so far, their common prefix, and the "*Completions*"
// listing window.
#include "session/completion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "i18n.h"
#include "mbstring.h"
#include "screen/display.h"
#include "screen/layout-map.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "screen/pagetop.h"
#include "screen/terminal.h"
#include "session/echo-area.h"
#include "session/edit.h"
#include "session/history.h"
#include "store/escapes.h"
#include "store/internal-node.h"
#include "store/references.h"
#include "terminated-array.h"
#include "xalloc.h"

// Matches the typed answer against the read's items, then either extends the line to what the
// matches share or lists them in a window. Both commands start from build_completions, which
// leaves its sorted matches in completions_found and their common prefix in LCD_completion. That
// result is kept until the answer or the item list changes, so the commands can call it freely.
// ea_complete hands over to ea_possible_completions when pressing again cannot extend the line.
REFERENCE **echo_area_completion_items = nullptr;
int echo_area_must_complete_p = 0;
REFERENCE **completions_found = nullptr;
int completions_found_index = 0;
static int completions_found_slots = 0;
REFERENCE *LCD_completion = nullptr;
NODE *possible_completions_output_node = nullptr;
WINDOW *echo_area_completions_window = nullptr;
const char *compwin_name = "*Completions*";

namespace {

// Holds the computed prefix when there are several matches; its label is owned here and replaced
// on a rebuild. With a single match LCD_completion points at the item itself instead.
REFERENCE LCD_reference = {nullptr, nullptr, nullptr, 0, 0, 0};
char *last_completion_request = nullptr;
// Compared by address only, so a list changed in place or reallocated at the same address needs
// completions_must_be_rebuilt.
REFERENCE **last_completion_items = nullptr;

// The listing nodes borrow the name; internal nodes are told apart by it.
char compwin_node_name[] = "*Completions*";

int
compare_references(const void *a, const void *b)
{
  const REFERENCE *ra = *static_cast<REFERENCE *const *>(a);
  const REFERENCE *rb = *static_cast<REFERENCE *const *>(b);
  int order = mbscasecmp(ra->label, rb->label);
  // Labels equal but for case are ordered too, so that identical ones
  // always end up side by side and the first of them is always the same.
  return order ? order : strcmp(ra->label, rb->label);
}

void
add_completion(REFERENCE *item)
{
  append_terminated(completions_found, completions_found_index, completions_found_slots, item, 20);
}

// Leading bytes on which two labels agree when upper case is folded.
size_t
folded_agreement(const char *a, const char *b)
{
  // Folding works byte by byte, so the count may end inside a multibyte character;
  // build_completions cuts it back.
  size_t i = 0;
  while (a[i] && b[i] &&
         tolower(static_cast<unsigned char>(a[i])) == tolower(static_cast<unsigned char>(b[i])))
    i++;
  return i;
}

// The window that shows the listing: an existing one, a new one split off
// the calling window when it has room, else the calling window itself.
WINDOW *
listing_window(int rows)
{
  WINDOW *compwin = get_internal_info_window(compwin_name);
  if (compwin)
    return compwin;
  WINDOW *calling = calling_window ? calling_window : windows;
  // The split needs 6 rows, the least window_make_window accepts, and more than twice the
  // listing's rows.
  if (static_cast<long>(calling->height) > 2L * rows && calling->height >= 6) {
    int old_pagetop = calling->pagetop;
    // window_make_window splits the active window, so the calling window takes that role for the
    // call, and the echo area gets it back even if the split fails.
    active_window = calling;
    compwin = window_make_window(possible_completions_output_node);
    active_window = the_echo_area;
    if (compwin) {
      // Asks for the count line, the rows of labels and one row more. For 4 rows in a new window
      // of 9, the change is -3, which returns 3 rows to the calling window.
      window_change_window_height(compwin, rows + 2 - static_cast<int>(compwin->height));
      window_adjust_pagetop(calling);
      remember_calling_window(calling);
      // Fitting the calling window may have moved its top line. The old value is put back first so
      // that set_window_pagetop sees the change from old to new.
      if (calling->pagetop != old_pagetop) {
        int new_pagetop = calling->pagetop;
        calling->pagetop = old_pagetop;
        set_window_pagetop(calling, new_pagetop);
      }
      echo_area_completions_window = compwin;
      remember_window_and_node(compwin, possible_completions_output_node);
      return compwin;
    }
  }
  return calling;
}

}  // namespace

int
completions_window_p(WINDOW *window)
{
  return window && internal_info_node_p(window->node) && window->node->nodename &&
         strcmp(window->node->nodename, compwin_name) == 0;
}

void
completions_must_be_rebuilt()
{
  free(last_completion_request);
  last_completion_request = nullptr;
  last_completion_items = nullptr;
}

// Sorting brings equal labels together, and the last of each run is kept. Only pointers are moved,
// within the same array, so the items themselves are untouched.
static void
remove_completion_duplicates()
{
  if (completions_found_index == 0)
    return;
  qsort(completions_found, static_cast<size_t>(completions_found_index), sizeof(REFERENCE *),
        compare_references);
  int kept = 0;
  for (int i = 0; i < completions_found_index; i++) {
    REFERENCE *next = i + 1 < completions_found_index ? completions_found[i + 1] : nullptr;
    if (next && strcmp(completions_found[i]->label, next->label) == 0)
      continue;
    completions_found[kept++] = completions_found[i];
  }
  completions_found_index = kept;
  completions_found[kept] = nullptr;
}

void
build_completions()
{
  if (!echo_area_completion_items) {
    completions_found_index = 0;
    if (completions_found)
      completions_found[0] = nullptr;
    LCD_completion = nullptr;
    return;
  }
  // The answer is copied so that it can be compared and saved as a terminated string.
  std::string request(input_line + input_line_beg,
                      static_cast<size_t>(input_line_end - input_line_beg));
  if (last_completion_request && last_completion_items == echo_area_completion_items &&
      request == last_completion_request)
    return;

  free(last_completion_request);
  last_completion_request = xstrdup(request.c_str());
  last_completion_items = echo_area_completion_items;
  completions_found_index = 0;
  if (completions_found)
    completions_found[0] = nullptr;
  LCD_completion = nullptr;

  // The comparison counts characters, not bytes, so that a multibyte answer is matched over its
  // whole length.
  size_t chars = mbslen(request.c_str());
  bool informed = false;
  for (REFERENCE **item = echo_area_completion_items; *item; item++) {
    if (mbsncasecmp((*item)->label, request.c_str(), chars) != 0)
      continue;
    add_completion(*item);
    if (!informed && completions_found_index > 100) {
      window_message_in_echo_area("%s", _("Building completions..."));
      informed = true;
    }
  }
  if (completions_found_index == 0)
    return;

  remove_completion_duplicates();
  if (completions_found_index == 1) {
    LCD_completion = completions_found[0];
  } else {
    // Agreement carries over from neighbour to neighbour, so the smallest value between adjacent
    // labels holds for all of them. "Print", "printf" and "private" agree on 5 and 3 bytes, giving
    // 3.
    size_t shortest = 100000;
    for (int i = 0; i + 1 < completions_found_index; i++) {
      size_t agree = folded_agreement(completions_found[i]->label, completions_found[i + 1]->label);
      if (agree < shortest)
        shortest = agree;
    }
    // The prefix is copied from a label that matches the answer's case, if there is one. With the
    // labels "Print", "printf" and "private", "pri" stays "pri", while "PRI" matches none exactly
    // and takes "Pri" from the first.
    const char *source = completions_found[0]->label;
    for (int i = 0; i < completions_found_index; i++)
      if (strncmp(completions_found[i]->label, request.c_str(), request.size()) == 0) {
        source = completions_found[i]->label;
        break;
      }
    // A prefix that ends inside a character is cut back to whole ones.
    size_t len = strlen(source);
    size_t keep = echo_area_char_floor(source, len, shortest < len ? shortest : len);
    free(LCD_reference.label);
    LCD_reference.label = xstrdup(std::string(source, keep).c_str());
    LCD_completion = &LCD_reference;
  }
  // A progress message replaced the line; the read shows it again itself
  // before the next key, but a listing follows at once.
  if (informed && completions_found_index > 1)
    echo_area_prep_read();
}

void
ea_possible_completions(WINDOW *window, int count, unsigned char key)
{
  // A printable key that has just produced the listing inserts itself when pressed again, so "?"
  // can still be typed into an answer.
  if (!echo_area_completion_items ||
      (isprint(key) && ea_last_executed_command == ea_possible_completions)) {
    ea_insert(window, count, key);
    return;
  }
  build_completions();
  int found = completions_found_index;
  if (found == 0) {
    terminal_ring_bell();
    inform_in_echo_area(_("No completions"));
    return;
  }
  // A single match is normally only announced, but "?" asks for the listing outright.
  if (found == 1 && key != '?') {
    inform_in_echo_area(_("Sole completion"));
    return;
  }

  WINDOW *calling = calling_window ? calling_window : windows;
  initialize_message_buffer();
  printf_to_message_buffer(ngettext("%d completion:\n", "%d completions:\n", found), found);
  // The columns count what the labels show, so that columns line up also
  // with wide characters, marks and control bytes in them.
  bool raw_escapes = raw_escapes_p != 0;
  auto shown = [raw_escapes](const char *label, size_t hpos) {
    return text_columns(label, strlen(label), hpos, raw_escapes);
  };
  size_t longest = 0;
  for (int i = 0; i < found; i++)
    longest = std::max(longest, shown(completions_found[i]->label, 0));
  // Leaves 4 blank columns after the longest label. With a longest label of 16 and a width of 80,
  // four columns of 20 would fill the line exactly, so three are used.
  long column_width = static_cast<long>(longest) + 4;
  long width = static_cast<long>(calling->width);
  long columns = width / column_width;
  if (columns != 1 && columns * column_width == width)
    columns--;
  if (columns < 1)
    columns = 1;
  long rows = found < columns ? 1 : (found + columns - 1) / columns;

  for (long row = 0; row < rows; row++) {
    // Labels run down the columns, so neighbours in a row are a full column apart in the list. Ten
    // labels in three columns make 4 rows, and the first shows items 0, 4 and 8.
    for (long at = row, column = 0; at < found; at += rows, column++) {
      const char *label = completions_found[at]->label;
      printf_to_message_buffer("%s", label);
      if (column < columns - 1) {
        // The label is measured from the column where it starts, since its width may depend on
        // that. At least one blank is written, and the last column gets no padding.
        long used = static_cast<long>(shown(label, static_cast<size_t>(column * column_width)));
        printf_to_message_buffer("%*s", static_cast<int>(std::max(column_width - used, 1L)), "");
      }
    }
    printf_to_message_buffer("\n");
  }

  NODE *node = message_buffer_to_node();
  add_gcable_pointer(node->contents);
  name_internal_node(node, compwin_node_name);
  // Must be set before listing_window runs, because a new window is created with this node.
  possible_completions_output_node = node;

  WINDOW *compwin = listing_window(static_cast<int>(rows));
  // A newly split window already shows the node. An existing listing, or the calling window when
  // there was no room, still has to be switched to it.
  if (compwin->node != node) {
    window_set_node_of_window(compwin, node);
    remember_window_and_node(compwin, node);
  }
  display_update_display(windows);
}

void
ea_complete(WINDOW *window, int count, unsigned char key)
{
  // A space is ordinary text unless the answer has to be one of the items.
  if (!echo_area_completion_items || (!echo_area_must_complete_p && key == ' ')) {
    ea_insert(window, count, key);
    return;
  }
  // Pressing again lists the matches, except that a space may continue the answer. With "print"
  // typed and "print file" among several matches, the space is inserted and completion goes on
  // from "print ".
  if (ea_last_executed_command == ea_complete) {
    if (key != ' ' || completions_found_index < 2) {
      ea_possible_completions(window, count, key);
      return;
    }
    size_t len = static_cast<size_t>(input_line_end - input_line_beg);
    bool continues = false;
    for (int i = 0; i < completions_found_index && !continues; i++) {
      const char *label = completions_found[i]->label;
      continues = strlen(label) > len && label[len] == ' ';
    }
    if (!continues) {
      ea_possible_completions(window, count, key);
      return;
    }
    ea_insert(window, 1, ' ');
  }

  input_line_point = input_line_end;
  build_completions();
  if (completions_found_index == 0) {
    terminal_ring_bell();
    return;
  }
  // Matches with nothing in common would erase the line, so they are listed instead.
  if (!LCD_completion->label[0]) {
    ea_possible_completions(window, count, key);
    return;
  }
  // Copied first: the prefix record is replaced when the line changes.
  std::string completed = LCD_completion->label;
  // The line is emptied and typed in anew, not just extended, so letters already entered take on
  // the case of the prefix. A prefix too long for the line is cut at the limit with a bell.
  input_line_point = input_line_end = input_line_beg;
  for (char c : completed) {
    if (input_line_end >= EA_MAX_INPUT) {
      terminal_ring_bell();
      break;
    }
    ea_insert(window, 1, static_cast<unsigned char>(c));
  }
  window_line_map_init(the_echo_area);
}
