// Building a file buffer's table of node positions: from a direct tag
// table, from the indirect table of a split document, or by scanning.
#include "store/tag-table.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/files.h"
#include "store/markup.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "terminated-array.h"
#include "xalloc.h"

static void free_info_tag(TAG *tag);

namespace {

// One line of an indirect table while it is read.
struct SUBFILE {
  char *filename;
  long first_byte;
};

// Tags whose nodestart still counts the file's text before markup was
// expanded; a tag leaves the set once moved, and when it is freed.
std::unordered_set<TAG *> listed_tags;

// The listed tags grouped by the file they lie in, so that the first read of
// a subfile moves only its own tags; a group may still hold pointers to tags
// freed since, which are skipped unless their memory holds a listed tag of
// the same file again.
std::unordered_map<std::string, std::vector<TAG *>> listed_by_file;

void
add_tag(FILE_BUFFER *fb, int *count, TAG *tag)
{
  append_terminated(fb->tags, *count, fb->tags_slots, tag, 100);
}

TAG *
make_tag(char *filename, const char *name, size_t namelen, long start, long len)
{
  auto *tag = static_cast<TAG *>(xmalloc(sizeof(TAG)));
  tag->filename = filename;
  tag->nodename = static_cast<char *>(xmalloc(namelen + 1));
  memcpy(tag->nodename, name, namelen);
  tag->nodename[namelen] = '\0';
  tag->nodestart = start;
  tag->nodelen = len;
  return tag;
}

// A decimal offset as written in a table; garbage and values out of range
// are refused instead of being read as some other position.
bool
parse_offset(const char *s, long *value)
{
  while (*s == ' ' || *s == '\t')
    s++;
  if (*s < '0' || *s > '9')
    return false;
  errno = 0;
  char *end;
  long v = strtol(s, &end, 10);
  if (errno == ERANGE)
    return false;
  *value = v;
  return true;
}

// The label "Node:" or "Ref:" in a line; the offset just after it, or -1.
long
entry_label(const char *line, bool *anchor)
{
  int off = string_in_line("Node:", line);
  *anchor = false;
  if (off == -1) {
    off = string_in_line("Ref:", line);
    *anchor = true;
  }
  return off;
}

// Entries of the direct table in [start, end) of text, offsets as listed.
void
get_nodes_of_tags_table(FILE_BUFFER *fb, int *count, const char *text, long start, long end)
{
  // A private, NUL-terminated copy keeps every look-ahead inside the table.
  std::string copy(text + start, end - start);
  SEARCH_BINDING b = {&copy[0], 0, static_cast<long>(copy.size()), SB_FOLD_CASE};
  long table = find_tags_table(&b);
  if (table == -1)
    return;
  long pos = table + skip_node_separator(copy.c_str() + table);
  while (pos < b.end && copy[pos] != '\n')
    pos++;

  const char *base = copy.c_str();
  for (;;) {
    const char *nl = static_cast<const char *>(memchr(base + pos, '\n', b.end - pos));
    if (!nl)
      break;
    pos = nl - base + 1;
    const char *line = base + pos;
    if (*count == 0 && strncasecmp(line, "(Indirect)", 10) == 0)
      continue;
    bool anchor;
    long label = entry_label(line, &anchor);
    if (label == -1)
      break;
    const char *name = line + label;
    name += skip_whitespace(name);
    const char *del = strchr(name, '\x7f');
    if (!del)
      break;
    long offset;
    if (parse_offset(del + 1, &offset)) {
      TAG *tag = make_tag(fb->fullpath, name, del - name, offset, anchor ? 0 : -1);
      listed_tags.insert(tag);
      add_tag(fb, count, tag);
    }
    pos = del - base;
  }
}

void
drop_subfiles(FILE_BUFFER *fb)
{
  if (fb->subfiles) {
    for (char **p = fb->subfiles; *p; p++)
      free(*p);
    free(fb->subfiles);
    fb->subfiles = nullptr;
  }
}

void
drop_tags(FILE_BUFFER *fb)
{
  if (fb->tags) {
    for (TAG **t = fb->tags; *t; t++)
      free_info_tag(*t);
    free(fb->tags);
  }
  fb->tags = nullptr;
  fb->tags_slots = 0;
}

void
get_tags_of_indirect_tags_table(FILE_BUFFER *fb, long ind_start, long ind_end, long tags_start,
                                long tags_end)
{
  int count = 0;
  get_nodes_of_tags_table(fb, &count, fb->contents, tags_start, tags_end);

  std::vector<SUBFILE> subfiles;
  const char *text = fb->contents;
  long pos = ind_start;
  while (pos < ind_end) {
    const char *line = text + pos;
    const char *eol = static_cast<const char *>(memchr(line, '\n', ind_end - pos));
    size_t linelen = eol ? eol - line : ind_end - pos;
    const char *colon = static_cast<const char *>(memchr(line, ':', linelen));
    long first_byte;
    if (!colon || !parse_offset(colon + 1, &first_byte))
      break;
    subfiles.push_back({xstrdup(std::string(line, colon - line).c_str()), first_byte});
    if (!eol)
      break;
    pos = eol - text + 1;
  }
  if (subfiles.empty()) {
    drop_tags(fb);
    return;
  }

  SEARCH_BINDING whole = {fb->contents, 0, static_cast<long>(fb->filesize), 0};
  long header = find_node_separator(&whole);
  if (header == -1)
    header = 0;

  std::string dir(fb->fullpath);
  size_t slash = dir.rfind('/');
  dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
  fb->subfiles = static_cast<char **>(xmalloc((subfiles.size() + 1) * sizeof(char *)));
  for (size_t i = 0; i < subfiles.size(); i++) {
    fb->subfiles[i] = xstrdup((dir + subfiles[i].filename).c_str());
    free(subfiles[i].filename);
  }
  fb->subfiles[subfiles.size()] = nullptr;

  // The subfile of an offset is the one before the first that starts past
  // it; in the usual ascending list a binary search finds it.
  bool ascending =
      std::is_sorted(subfiles.begin(), subfiles.end(), [](const SUBFILE &a, const SUBFILE &b) {
        return a.first_byte < b.first_byte;
      });
  for (TAG **t = fb->tags; t && *t; t++) {
    long offset = (*t)->nodestart;
    int found = -1;
    if (ascending) {
      auto past = std::upper_bound(subfiles.begin(), subfiles.end(), offset,
                                   [](long off, const SUBFILE &sf) { return off < sf.first_byte; });
      found = static_cast<int>(past - subfiles.begin()) - 1;
    } else {
      for (size_t i = 0; i < subfiles.size() && subfiles[i].first_byte <= offset; i++)
        found = static_cast<int>(i);
    }
    if (found == -1) {
      drop_subfiles(fb);
      drop_tags(fb);
      return;
    }
    (*t)->filename = fb->subfiles[found];
    // No file reaches past the largest offset, so one that cannot be moved
    // into its subfile stays there and its lookup finds nothing.
    long within = offset - subfiles[found].first_byte;
    (*t)->nodestart = within <= LONG_MAX - header ? within + header : LONG_MAX;
  }
  fb->flags |= NF_SPLIT_TAGS;
}

void
get_nodes_of_info_file(FILE_BUFFER *fb)
{
  int count = 0;
  SEARCH_BINDING b = {fb->contents, 0, static_cast<long>(fb->filesize), 0};
  long sep;
  while ((sep = find_node_separator(&b)) != -1) {
    long header = sep + skip_node_separator(fb->contents + sep);
    b.start = header;
    bool anchor;
    long label = entry_label(fb->contents + header, &anchor);
    if (label == -1)
      continue;
    const char *name = fb->contents + header + label;
    name += skip_whitespace(name);
    int namelen = skip_node_characters(name, NODE_SCAN_HEADER);
    long len = 0;
    if (!anchor) {
      SEARCH_BINDING rest = {fb->contents, header, static_cast<long>(fb->filesize), 0};
      len = get_node_length(&rest);
    }
    add_tag(fb, &count, make_tag(fb->fullpath, name, namelen, sep, anchor ? 0 : len));
  }
}

// Offset just after the text that a backward search from `from` towards
// `to` finds, ignoring case; -1 when there is none.
long
find_backward(const char *string, char *text, long from, long to)
{
  SEARCH_BINDING b = {text, from, to, SB_FOLD_CASE};
  long off;
  if (search_backward(string, &b, &off) != search_success)
    return -1;
  return off;
}

// A separator beginning within `slack` bytes before `at`.
long
separator_before(char *text, long at, long slack)
{
  SEARCH_BINDING b = {text, at - slack < 0 ? 0 : at - slack, at, 0};
  return find_node_separator(&b);
}

// Files its tags lie in are known once the table is built.
void
group_listed_tags(FILE_BUFFER *fb)
{
  // Neighbouring tags share their file name, so the group is looked up
  // again only when the name changes.
  const char *last_name = nullptr;
  std::vector<TAG *> *group = nullptr;
  for (TAG **t = fb->tags; t && *t; t++) {
    if (!listed_tags.count(*t))
      continue;
    if (!group || (*t)->filename != last_name) {
      last_name = (*t)->filename;
      group = &listed_by_file[last_name];
    }
    group->push_back(*t);
  }
}

}  // namespace

static void
free_info_tag(TAG *tag)
{
  listed_tags.erase(tag);
  free(tag->nodename);
  free(tag);
}

void
free_file_buffer_tags(FILE_BUFFER *file_buffer)
{
  forget_tag_index(file_buffer);
  drop_tags(file_buffer);
  drop_subfiles(file_buffer);
}

void
info_tag_expand_position(TAG *tag)
{
  if (listed_tags.find(tag) == listed_tags.end())
    return;
  // Once the file has been read every tag in it can move, anchors too,
  // whose positions are used without a lookup of their own.
  std::string filename = tag->filename;
  std::vector<TAG *> tags{tag};
  auto group = listed_by_file.find(filename);
  if (group != listed_by_file.end()) {
    tags.swap(group->second);
    listed_by_file.erase(group);
  }
  bool moves = tags_expanded_in_file(filename.c_str());
  for (TAG *t : tags)
    if (listed_tags.count(t) && filename == t->filename) {
      listed_tags.erase(t);
      if (moves)
        t->nodestart = tags_expanded_offset(t->filename, t->nodestart);
    }
}

void
build_tags_and_nodes(FILE_BUFFER *file_buffer)
{
  FILE_BUFFER *fb = file_buffer;
  free_file_buffer_tags(fb);
  fb->flags &= ~(NF_TAG_TABLE | NF_SPLIT_TAGS);
  if (!fb->contents)
    return;

  char *text = fb->contents;
  long size = static_cast<long>(fb->filesize);
  long low = size > 1000 ? size - 1000 : 0;

  long tag_end = -1, tag_begin = -1, after_label = -1;
  long e = find_backward("\nEnd Tag Table", text, size, low);
  if (e != -1)
    tag_end = separator_before(text, e, 19);
  if (tag_end != -1)
    after_label = find_backward("Tag Table:\n", text, tag_end, 0);
  if (after_label != -1)
    tag_begin = separator_before(text, after_label, 16);

  if (tag_begin == -1) {
    get_nodes_of_info_file(fb);
    return;
  }
  fb->flags |= NF_TAG_TABLE;

  if (strncasecmp(text + after_label, "(Indirect)", 10) == 0) {
    long ind = find_backward("Indirect:\n", text, tag_begin, 0);
    if (ind != -1)
      get_tags_of_indirect_tags_table(fb, ind, tag_begin, tag_begin, tag_end);
    group_listed_tags(fb);
    return;
  }
  int count = 0;
  get_nodes_of_tags_table(fb, &count, text, tag_begin, tag_end);
  group_listed_tags(fb);
  // The buffer's own text has been read, so its positions can move now;
  // those of subfiles move when each subfile is read.
  for (TAG **t = fb->tags; t && *t; t++)
    info_tag_expand_position(*t);
}
