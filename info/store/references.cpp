// Node specifications, header labels, menus and cross references.
#include "store/references.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "store/man.h"
#include "store/scan.h"
#include "terminated-array.h"
#include "xalloc.h"

char *info_parsed_filename = nullptr;
char *info_parsed_nodename = nullptr;
int info_parsed_line_number = 0;

namespace {

size_t parsed_filename_size = 0;
size_t parsed_nodename_size = 0;

void
saven_string(const char *string, size_t len, char **where, size_t *size)
{
  if (!string) {
    free(*where);
    *where = nullptr;
    *size = 0;
    return;
  }
  if (len + 1 > *size) {
    *size = len + 1;
    *where = static_cast<char *>(xrealloc(*where, *size));
  }
  memcpy(*where, string, len);
  (*where)[len] = '\0';
}

void
save_string(const char *string, char **where, size_t *size)
{
  if (string && !*string)
    string = nullptr;
  saven_string(string, string ? strlen(string) : 0, where, size);
}

void
save_filename(const char *s)
{
  save_string(s, &info_parsed_filename, &parsed_filename_size);
}
void
saven_filename(const char *s, size_t n)
{
  saven_string(s, n, &info_parsed_filename, &parsed_filename_size);
}
void
save_nodename(const char *s)
{
  save_string(s, &info_parsed_nodename, &parsed_nodename_size);
}
void
saven_nodename(const char *s, size_t n)
{
  saven_string(s, n, &info_parsed_nodename, &parsed_nodename_size);
}

char *
copy_or_null(const char *s)
{
  return s ? xstrdup(s) : nullptr;
}

void
add_reference(REFERENCE ***list, int *count, int *slots, REFERENCE *entry)
{
  append_terminated(*list, *count, *slots, entry, 50);
}

// The first colon on the line that begins at text, as an offset; -1 when none.
long
colon_in_line(const char *text)
{
  for (long i = 0; text[i] && text[i] != '\n'; i++)
    if (text[i] == ':')
      return i;
  return -1;
}

}  // namespace

void
canonicalize_whitespace(char *string)
{
  if (!string)
    return;
  size_t out = 0;
  bool pending_blank = false;
  for (const char *p = string; *p; p++) {
    if (*p == ' ' || *p == '\t' || *p == '\n') {
      pending_blank = out > 0;
      continue;
    }
    if (pending_blank)
      string[out++] = ' ';
    pending_blank = false;
    string[out++] = *p;
  }
  string[out] = '\0';
}

void
info_parse_node(const char *string, int flag)
{
  save_filename(nullptr);
  save_nodename(nullptr);
  // A parse never leaves the line number of an earlier one behind.
  info_parsed_line_number = 0;
  if (!string || !*string)
    return;

  const char *text = string + skip_whitespace(string);
  if (*text == '(') {
    const char *p = text + 1;
    int depth = 0;
    for (; *p; p++) {
      if (*p == '(')
        depth++;
      else if (*p == ')') {
        if (depth == 0)
          break;
        depth--;
      }
    }
    saven_filename(text + 1, p - (text + 1));
    text = *p ? p + 1 : p;
  }

  int len = skip_node_characters(text, flag);
  saven_nodename(text, len);
  canonicalize_whitespace(info_parsed_nodename);
  if (info_parsed_nodename && !*info_parsed_nodename)
    save_nodename(nullptr);

  const char *p = text + len;
  if (*p)
    p++;
  p += skip_whitespace(p);
  if (*p == '\n') {
    p++;
    p += skip_whitespace(p);
  }
  if (strncmp(p, "(line ", 6) == 0)
    info_parsed_line_number = static_cast<int>(strtol(p + 6, nullptr, 0));
}

void
info_parse_label(const char *label, NODE *node)
{
  save_filename(nullptr);
  save_nodename(nullptr);
  info_parsed_line_number = 0;
  int off = string_in_line(label, node->contents);
  if (off == -1)
    return;
  const char *target = node->contents + off;
  target += skip_whitespace(target);
  info_parse_node(target, NODE_SCAN_HEADER);
}

REFERENCE **
info_references_internal(const char *label, SEARCH_BINDING *binding)
{
  SEARCH_BINDING copy = *binding;
  copy.flags |= SB_FOLD_CASE | SB_FAR_END;
  bool menu = strcasecmp(label, "\n* ") == 0;
  char *text = copy.buffer;

  REFERENCE **list = nullptr;
  int count = 0, slots = 0;
  long found;
  while (copy.start < copy.end && search_forward(label, &copy, &found) == search_success) {
    long start = found + skip_whitespace(text + found);
    copy.start = start;
    long colon = colon_in_line(text + start);
    if (colon == -1 && !menu) {
      long eol = start;
      while (text[eol] && text[eol] != '\n')
        eol++;
      if (text[eol] == '\n') {
        long next = colon_in_line(text + eol + 1);
        if (next != -1)
          colon = eol + 1 - start + next;
      }
    }
    if (colon == -1)
      continue;

    auto *entry = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
    std::string name(text + start, colon);
    entry->label = xstrdup(name.c_str());
    canonicalize_whitespace(entry->label);
    entry->start = static_cast<int>(start);
    entry->end = static_cast<int>(start + colon + 1);
    const char *after = text + start + colon + 1;
    if (*after == ':') {
      entry->nodename = xstrdup(entry->label);
    } else {
      after += skip_whitespace_and_newlines(after);
      info_parse_node(after, menu ? NODE_SCAN_DEFAULT : NODE_SCAN_MULTILINE);
      entry->filename = copy_or_null(info_parsed_filename);
      entry->nodename = copy_or_null(info_parsed_nodename);
      entry->line_number = info_parsed_line_number;
    }
    add_reference(&list, &count, &slots, entry);
  }
  return list;
}

REFERENCE **
info_menu_items(SEARCH_BINDING *binding)
{
  return info_references_internal("\n* ", binding);
}

REFERENCE **
info_xrefs(SEARCH_BINDING *binding)
{
  return info_references_internal("*Note", binding);
}

REFERENCE **
info_menu_of_node(NODE *node)
{
  SEARCH_BINDING b = {node->contents, 0, node->nodelen, SB_FOLD_CASE};
  long at;
  if (search_forward("\n* Menu:", &b, &at) != search_success)
    return nullptr;
  long eol = at + 1;
  while (eol < node->nodelen && node->contents[eol] != '\n')
    eol++;
  b.start = eol;
  b.flags = 0;
  return info_menu_items(&b);
}

REFERENCE **
info_xrefs_of_node(NODE *node)
{
  if (node->flags & NF_MANPAGE)
    return xrefs_of_manpage(node);
  SEARCH_BINDING b = {node->contents, 0, node->nodelen, 0};
  return info_xrefs(&b);
}

REFERENCE *
info_get_labeled_reference(const char *label, REFERENCE **references)
{
  for (REFERENCE **r = references; r && *r; r++)
    if ((*r)->label && strcmp((*r)->label, label) == 0)
      return *r;
  return nullptr;
}

REFERENCE **
info_concatenate_references(REFERENCE **first, REFERENCE **second)
{
  if (!first)
    return second;
  if (!second)
    return first;
  size_t n1 = 0, n2 = 0;
  while (first[n1])
    n1++;
  while (second[n2])
    n2++;
  auto **joined = static_cast<REFERENCE **>(xmalloc((n1 + n2 + 1) * sizeof(REFERENCE *)));
  memcpy(joined, first, n1 * sizeof(REFERENCE *));
  memcpy(joined + n1, second, n2 * sizeof(REFERENCE *));
  joined[n1 + n2] = nullptr;
  free(first);
  free(second);
  return joined;
}

ReferenceList::~ReferenceList()
{
  info_free_references(release());
}

void
ReferenceList::append(REFERENCE **more)
{
  if (!more)
    return;
  for (REFERENCE **r = more; *r; r++)
    entries_.push_back(*r);
  free(more);
}

REFERENCE **
ReferenceList::release()
{
  if (entries_.empty())
    return nullptr;
  auto **list = static_cast<REFERENCE **>(xmalloc((entries_.size() + 1) * sizeof(REFERENCE *)));
  memcpy(list, entries_.data(), entries_.size() * sizeof(REFERENCE *));
  list[entries_.size()] = nullptr;
  std::vector<REFERENCE *>().swap(entries_);
  return list;
}

REFERENCE *
info_copy_reference(REFERENCE *src)
{
  auto *dest = static_cast<REFERENCE *>(xmalloc(sizeof(REFERENCE)));
  dest->label = copy_or_null(src->label);
  dest->filename = copy_or_null(src->filename);
  dest->nodename = copy_or_null(src->nodename);
  dest->start = src->start;
  dest->end = src->end;
  dest->line_number = src->line_number;
  return dest;
}

void
info_free_references(REFERENCE **references)
{
  if (!references)
    return;
  for (REFERENCE **r = references; *r; r++) {
    free((*r)->label);
    free((*r)->filename);
    free((*r)->nodename);
    free(*r);
  }
  free(references);
}
