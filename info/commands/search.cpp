// The text search commands and the routines that find text in one node or
// walk a whole document for it.
#include "commands/search.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/footnotes.h"
#include "commands/pointers.h"
#include "commands/window.h"
#include "i18n.h"
#include "keys/variables.h"
#include "mbstring.h"
#include "pathname.h"
#include "screen/layout-map.h"
#include "screen/message.h"
#include "screen/pagetop.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/input.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/regexp.h"
#include "store/scan.h"
#include "store/text-buffer.h"
#include "xalloc.h"

char *search_string = nullptr;
static int search_string_size = 0;
static int last_search_direction = 0;
static int last_search_case_sensitive = 0;
int isearch_is_active = 0;

int
string_has_upper_case(const char *string)
{
  for (const char *p = string; *p; p++)
    if (isupper(static_cast<unsigned char>(*p)))
      return 1;
  return 0;
}

namespace {

search_result
search_binding(const char *string, SEARCH_BINDING *binding, int match_regexp, long *poff,
               SEARCH_BINDING *resbnd)
{
  if (match_regexp)
    return regexp_search(string, binding, poff, resbnd);
  return search(string, binding, poff);
}

}  // namespace

int
info_search_in_node_internal(const char *string, NODE *node, long start, WINDOW *window, int dir,
                             int case_sensitive, int match_nodename, int match_regexp, long *poff,
                             SEARCH_BINDING *resbnd)
{
  search_result result = search_not_found;
  SEARCH_BINDING binding;
  binding.flags = case_sensitive ? 0 : SB_FOLD_CASE;
  if (isearch_is_active)
    binding.flags |= SB_FAR_END;

  if (match_nodename && node->nodename) {
    int offset = string_in_line("Node:", node->contents);
    if (offset != -1) {
      offset += skip_whitespace(node->contents + offset);
      binding.buffer = node->nodename;
      binding.start = 0;
      binding.end = static_cast<long>(strlen(node->nodename));
      result = search_binding(string, &binding, match_regexp, poff, resbnd);
      if (result == search_success) {
        *poff += offset;
        // The range is given in the node's text, where the point is, so
        // that a search from it starts in the header line.
        if (resbnd) {
          resbnd->buffer = node->contents;
          resbnd->start += offset;
          resbnd->end += offset;
        }
      }
    }
  }

  if (result != search_success) {
    if (start < 0)
      return -1;
    if (start < node->body_start)
      start = node->body_start;
    // A start past the end would turn the range around into a backward
    // search over bytes beyond the node.
    if (start > node->nodelen)
      start = node->nodelen;
    binding.buffer = node->contents;
    binding.start = start;
    binding.end = node->nodelen;
    if (dir < 0) {
      binding.end = node->body_start;
      binding.flags |= SB_FAR_END;
    }
    result = search_binding(string, &binding, match_regexp, poff, resbnd);
  }

  if (result == search_success && window) {
    set_remembered_pagetop_and_point(window);
    if (window->node != node)
      window_set_node_of_window(window, node);
    window->point = *poff;
    window_adjust_pagetop(window);
  }
  return result;
}

long
info_search_in_node(const char *string, NODE *node, long start, WINDOW *window, int dir,
                    int case_sensitive, int match_regexp)
{
  long offset;
  if (info_search_in_node_internal(string, node, start, window, dir, case_sensitive, 0,
                                   match_regexp, &offset, nullptr) == search_success)
    return offset;
  return -1;
}

long
info_target_search_node(NODE *node, const char *string, long start, int use_regex_mask)
{
  std::string target = string;
  size_t cut = target.size();
  for (;;) {
    long offset = info_search_in_node(target.c_str(), node, start, nullptr, 1, 0,
                                      use_regex && use_regex_mask);
    if (offset != -1)
      return offset;
    size_t i = target.find_last_of(" \t,", cut == 0 ? 0 : cut - 1);
    if (cut == 0 || i == std::string::npos)
      return -1;
    cut = i;
    target.resize(cut);
  }
}

namespace {

// The index of the tag a walk ends at: the last one that names the node.
int
tag_of_node(TAG **tags, const char *nodename)
{
  int current = -1;
  for (int i = 0; tags[i]; i++)
    if (strcmp(tags[i]->nodename, nodename) == 0)
      current = i;
  return current;
}

}  // namespace

int
info_search_internal(const char *string, WINDOW *window, int dir, int case_sensitive,
                     SEARCH_BINDING *resbnd)
{
  long start = (resbnd && resbnd->start != -1) ? resbnd->start : window->point + dir;
  // A search from a match in the header line, where only the node's name
  // is searched, looks at the name again.
  bool from_header = resbnd && resbnd->start != -1 && resbnd->start < window->node->body_start;
  long offset;
  int result =
      info_search_in_node_internal(string, window->node, start, window, dir, case_sensitive,
                                   from_header, use_regex, &offset, resbnd);
  if (result == search_success) {
    if (!echo_area_is_active && !isearch_is_active)
      window_clear_echo_area();
    return 0;
  }
  if (result == search_failure)
    return -1;

  FILE_BUFFER *fb = file_buffer_of_window(window);
  const char *start_name = window->node->nodename;
  if (!fb || !start_name || strcmp(start_name, "*") == 0 || !fb->tags)
    return -1;
  TAG **tags = fb->tags;
  int number_of_tags = 0;
  while (tags[number_of_tags])
    number_of_tags++;
  int start_tag = tag_of_node(tags, start_name);
  if (start_tag < 0)
    return -1;
  // The starting node's name is kept apart because showing a found node
  // changes the window's node.
  std::string start_nodename = start_name;
  const char *last_subfile = tags[start_tag]->filename;
  const char *wrap_message = nullptr;
  int current = start_tag;

  for (;;) {
    info_gather_typeahead();
    if (info_input_pending_p() == '\007')
      return -1;

    int i = current;
    do {
      i += dir;
      if (i < 0) {
        i = number_of_tags - 1;
        wrap_message = _("Search continued from the end of the document.");
      } else if (i >= number_of_tags) {
        i = 0;
        wrap_message = _("Search continued from the beginning of the document.");
      }
    } while (tags[i]->nodelen == 0 && i != start_tag);
    if (i == start_tag)
      return -1;
    current = i;
    TAG *tag = tags[current];

    if (!echo_area_is_active && strcmp(tag->filename, last_subfile) != 0) {
      window_message_in_echo_area(_("Searching subfile %s ..."),
                                  filename_non_directory(tag->filename));
      last_subfile = tag->filename;
    }

    NODE *node = info_get_node(fb->filename, tag->nodename, NODE_SCAN_VERBATIM);
    if (!node) {
      if (!echo_area_is_active) {
        if (info_recent_file_error)
          info_error("%s", info_recent_file_error);
        else
          info_error(msg_cant_file_node, filename_non_directory(fb->filename), tag->nodename);
      }
      return -1;
    }

    long from = dir < 0 ? node->nodelen : 0;
    result = info_search_in_node_internal(string, node, from, window, dir, case_sensitive, 1,
                                          use_regex, &offset, resbnd);
    if (result == search_success) {
      remember_window_and_node(window, node);
      if (!echo_area_is_active) {
        if (wrap_message)
          window_message_in_echo_area("%s", wrap_message);
        else
          window_clear_echo_area();
      }
      return 0;
    }
    info_free_node(node);
    if (result == search_failure || start_nodename == tag->nodename)
      return -1;
  }
}

static void
info_search_1(WINDOW *window, int count, unsigned char, int case_sensitive, int ask_for_string)
{
  int dir = count < 0 ? -1 : 1;
  int repetitions = count == 0 ? 1 : std::abs(count);

  if (!search_string) {
    search_string_size = 100;
    search_string = static_cast<char *>(xmalloc(search_string_size));
    search_string[0] = '\0';
  }

  if (ask_for_string) {
    struct text_buffer prompt;
    text_buffer_init(&prompt);
    text_buffer_printf(&prompt, _("%s%s%s [%s]: "), use_regex ? _("Regexp search") : _("Search"),
                       case_sensitive ? _(" case-sensitively") : "", dir < 0 ? _(" backward") : "",
                       search_string);
    char *line = info_read_in_echo_area(window, prompt.base);
    text_buffer_free(&prompt);
    if (!line) {
      info_abort_key(window, 0, 0);
      return;
    }
    if (*line) {
      int len = static_cast<int>(strlen(line));
      if (len + 1 > search_string_size) {
        search_string_size += len + 50;
        search_string = static_cast<char *>(xrealloc(search_string, search_string_size));
      }
      memcpy(search_string, line, len + 1);
    }
    free(line);
  }

  if (mbslen(search_string) < static_cast<size_t>(min_search_length < 0 ? 0 : min_search_length)) {
    info_error("%s", _("Search string too short"));
    return;
  }

  if (!case_sensitive && string_has_upper_case(search_string))
    case_sensitive = 1;

  int old_pagetop = active_window->pagetop;
  int result = 0;
  for (int i = 0; i < repetitions; i++) {
    result = info_search_internal(search_string, active_window, dir, case_sensitive, nullptr);
    if (result != 0)
      break;
  }

  if (result != 0) {
    if (!info_error_was_printed)
      info_error("%s", _("Search failed."));
  } else {
    if (old_pagetop != active_window->pagetop) {
      int new_pagetop = active_window->pagetop;
      active_window->pagetop = old_pagetop;
      set_window_pagetop(active_window, new_pagetop);
    }
    if (auto_footnotes_p)
      info_get_or_remove_footnotes(active_window);
  }

  info_gc_file_buffers();
}

void
info_search_case_sensitively(WINDOW *window, int count, unsigned char key)
{
  last_search_direction = count > 0 ? 1 : -1;
  last_search_case_sensitive = 1;
  info_search_1(window, count, key, 1, 1);
}

void
info_search(WINDOW *window, int count, unsigned char key)
{
  last_search_direction = count > 0 ? 1 : -1;
  last_search_case_sensitive = 0;
  info_search_1(window, count, key, 0, 1);
}

void
info_search_backward(WINDOW *window, int count, unsigned char key)
{
  last_search_direction = count > 0 ? -1 : 1;
  last_search_case_sensitive = 0;
  info_search_1(window, -count, key, 0, 1);
}

void
info_search_next(WINDOW *window, int count, unsigned char key)
{
  if (!last_search_direction) {
    info_error("%s", _("No previous search string"));
    return;
  }
  info_search_1(window, last_search_direction * count, key, last_search_case_sensitive, 0);
}

void
info_search_previous(WINDOW *window, int count, unsigned char key)
{
  if (!last_search_direction) {
    info_error("%s", _("No previous search string"));
    return;
  }
  info_search_1(window, -last_search_direction * count, key, last_search_case_sensitive, 0);
}
