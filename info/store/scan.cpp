/*
 * Measures pieces of Info text and finds where nodes begin. The skip functions return a count of
 * bytes to step over, 0 when nothing matches, and leave moving the pointer to the caller; the find
 * functions return offsets into the buffer, or -1. Table and node lookup both hop from separator
 * to separator on a copy of the binding, so the caller's range stays unchanged.
 */
#include "store/scan.h"

#include <cstring>

#include "store/search.h"

int
skip_whitespace(const char *s)
{
  if (!s)
    return 0;
  int i = 0;
  while (s[i] == ' ' || s[i] == '\t')
    i++;
  return i;
}

int
skip_whitespace_and_newlines(const char *s)
{
  if (!s)
    return 0;
  int i = 0;
  while (s[i] == ' ' || s[i] == '\t' || s[i] == '\n')
    i++;
  return i;
}

int
skip_non_whitespace(const char *s)
{
  if (!s)
    return 0;
  int i = 0;
  while (s[i] && s[i] != ' ' && s[i] != '\t')
    i++;
  return i;
}

int
skip_node_characters(const char *s, int mode)
{
  if (!s)
    return 0;
  if (mode == NODE_SCAN_VERBATIM)
    return static_cast<int>(strlen(s));

  // A leading "(file)" is taken whole, with any nested parentheses, commas or newlines; for "(dir)
  // Top" the scan stops at the space after ")" and returns 5.
  bool file_part = s[0] == '(';
  int depth = file_part ? 1 : 0;
  int i = file_part ? 1 : 0;
  for (; s[i]; i++) {
    char x = s[i];
    if (depth > 0) {
      if (x == '(')
        depth++;
      else if (x == ')')
        depth--;
      continue;
    }
    if (x == '\t' || x == ',' || x == '\x7f')
      break;
    if (x == '\n' && mode != NODE_SCAN_MULTILINE)
      break;
    if (file_part && s[i - 1] == ')' && (x == ' ' || x == '.'))
      break;
    // A period ends the name only before a blank, a newline or ")", so "Version 1.2. More" gives
    // 11.
    if (mode != NODE_SCAN_HEADER && x == '.') {
      char next = s[i + 1];
      if (next == ' ' || next == '\t' || next == '\n' || next == ')')
        break;
    }
  }
  // A leading period ends the name like any other, and a lone one names
  // nothing.
  if (i == 1 && s[0] == '.')
    return 0;
  return i;
}

// US and a newline are required, an FF on either side of US is optional, so a separator measures 2
// to 4 bytes.
int
skip_node_separator(const char *s)
{
  int i = 0;
  if (s[i] == '\f')
    i++;
  if (s[i] != '\x1f')
    return 0;
  i++;
  if (s[i] == '\f')
    i++;
  if (s[i] != '\n')
    return 0;
  return i + 1;
}

int
skip_line(const char *s)
{
  if (!s)
    return 0;
  int i = 0;
  while (s[i] && s[i] != '\n')
    i++;
  if (s[i] == '\n')
    i++;
  return i;
}

long
find_node_separator(SEARCH_BINDING *binding)
{
  const char *text = binding->buffer;
  for (long i = binding->start; i < binding->end - 1; i++) {
    // Only a separator's first byte may start one, so an FF that is
    // not followed by US is passed over here.
    if ((text[i] == '\f' && text[i + 1] == '\x1f') || text[i] == '\x1f') {
      if (skip_node_separator(text + i))
        return i;
    }
  }
  return -1;
}

long
find_tags_table(SEARCH_BINDING *binding)
{
  SEARCH_BINDING copy = *binding;
  copy.flags = SB_FOLD_CASE;
  for (;;) {
    long pos = find_node_separator(&copy);
    if (pos == -1)
      return -1;
    // Without this step past the separator the next round would find the same one again.
    copy.start = pos + skip_node_separator(copy.buffer + pos);
    if (looking_at("Tag Table:\n", &copy))
      return pos;
  }
}

long
find_node_in_binding(const char *nodename, SEARCH_BINDING *binding)
{
  SEARCH_BINDING copy = *binding;
  copy.flags = 0;
  size_t namelen = strlen(nodename);
  for (;;) {
    long pos = find_node_separator(&copy);
    if (pos == -1)
      return -1;
    copy.start = pos + skip_node_separator(copy.buffer + pos);
    int label = string_in_line("Node:", copy.buffer + copy.start);
    if (label == -1)
      continue;
    copy.start += label;
    copy.start += skip_whitespace(copy.buffer + copy.start);
    int len = skip_node_characters(copy.buffer + copy.start, NODE_SCAN_HEADER);
    // Comparing lengths as well keeps "Top" from matching a header that names "Topics".
    if (static_cast<size_t>(len) == namelen &&
        strncmp(copy.buffer + copy.start, nodename, namelen) == 0)
      return pos;
    copy.start += len;
  }
}
