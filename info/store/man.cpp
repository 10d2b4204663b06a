// The "*manpages*" buffer: each formatted page becomes one node of it, and
// the name(section) references of its SEE ALSO section its cross references.

#include "store/man.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "mbstring.h"
#include "pathname.h"
#include "store/files.h"
#include "store/infopath.h"
#include "store/manformat.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "store/search.h"
#include "xalloc.h"

// Gathers formatted manual pages in one growing text laid out as nodes, so that tags can find
// them. get_manpage_node first looks among the buffer's tags; on a miss it formats the page,
// appends it behind a node header, rebuilds the tags and looks again. Each addition replaces the
// buffer's text, so the old text is retired and the notifier, when set, hears of the move.
// References are not stored: xrefs_of_manpage collects them from the node's text at each request,
// and its callers select by position.
MANPAGE_MOVE_NOTIFIER *manpage_text_moved_notifier;

namespace {

// The first string in this order that occurs decides, so a RELATED INFORMATION heading wins even
// over an earlier SEE ALSO. The forms without a leading newline also match a heading at the very
// start of the text.
const char *const reference_section_starters[] = {
    "\nRELATED INFORMATION",
    "\nRELATED\tINFORMATION",
    "RELATED INFORMATION\n",
    "RELATED\tINFORMATION\n",
    "\nSEE ALSO",
    "\nSEE\tALSO",
    "SEE ALSO\n",
    "SEE\tALSO\n",
    nullptr,
};

// The page's reference section as offsets into its text, false when none.
bool
find_reference_section(NODE *node, long *start, long *end)
{
  SEARCH_BINDING b;
  b.buffer = node->contents;
  b.start = 0;
  b.end = node->nodelen;
  b.flags = 0;
  long found = -1;
  for (int i = 0; reference_section_starters[i]; i++) {
    long off;
    if (search_forward(reference_section_starters[i], &b, &off) == search_success) {
      found = off + strlen(reference_section_starters[i]);
      break;
    }
  }
  if (found == -1)
    return false;
  *start = found;
  *end = node->nodelen;
  // The section ends at the first line end not followed by a space or tab, which means an
  // unindented line or an empty one. The bound keeps the look at the next character inside the
  // node.
  for (long i = found; i < node->nodelen - 2; i++)
    if (node->contents[i] == '\n' && node->contents[i + 1] != ' ' &&
        node->contents[i + 1] != '\t') {
      *end = i;
      break;
    }
  return true;
}

// A line end is not blank here; in the reference scan the next line's indentation separates the
// names.
bool
is_blank(char c)
{
  return c == ' ' || c == '\t';
}

// The array takes over the pointers and ends with a null. No references at all gives null instead
// of an empty array.
REFERENCE **
to_reference_list(std::vector<REFERENCE *> &refs)
{
  if (refs.empty())
    return nullptr;
  REFERENCE **list = static_cast<REFERENCE **>(xmalloc((refs.size() + 1) * sizeof(REFERENCE *)));
  for (size_t i = 0; i < refs.size(); i++)
    list[i] = refs[i];
  list[refs.size()] = nullptr;
  return list;
}

}  // namespace

FILE_BUFFER *
create_manpage_file_buffer()
{
  FILE_BUFFER *fb = make_file_buffer();
  fb->filename = xstrdup(MANPAGE_FILE_BUFFER_NAME);
  fb->fullpath = xstrdup(MANPAGE_FILE_BUFFER_NAME);
  memset(&fb->finfo, 0, sizeof fb->finfo);
  // Without text manpage_node_of_file_buffer answers null, so the first request goes on to format
  // its page.
  fb->contents = nullptr;
  fb->filesize = 0;
  fb->flags = NF_INTERNAL | NF_KEEP_CONTENTS | NF_MANPAGE;
  return fb;
}

// The node borrows its file name and text from the buffer and owns only its node name. Case is
// ignored in the search, and the node takes the tag's spelling, not the caller's.
NODE *
manpage_node_of_file_buffer(FILE_BUFFER *file_buffer, const char *pagename)
{
  if (!file_buffer->contents || !file_buffer->tags)
    return nullptr;
  TAG *tag = nullptr;
  for (int i = 0; file_buffer->tags[i]; i++)
    if (mbscasecmp(file_buffer->tags[i]->nodename, pagename) == 0) {
      tag = file_buffer->tags[i];
      break;
    }
  if (!tag)
    return nullptr;

  NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  node->filename = file_buffer->filename;
  node->parent = nullptr;
  node->nodename = xstrdup(tag->nodename);
  char *at = file_buffer->contents + tag->nodestart;
  node->contents = at + skip_node_separator(at);
  node->nodelen = tag->nodelen;
  node->display_pos = 0;
  // The body begins at the line end that closes the first line; with no line end it is empty and
  // starts at the terminator.
  const char *eol = strchr(node->contents, '\n');
  node->body_start = eol ? eol - node->contents : strlen(node->contents);
  node->flags = NF_MANPAGE | NF_TAG_TABLE;
  return node;
}

NODE *
get_manpage_node(FILE_BUFFER *file_buffer, const char *pagename)
{
  if (NODE *node = manpage_node_of_file_buffer(file_buffer, pagename))
    return node;

  char *page = get_manpage_contents(pagename);
  if (!page)
    return nullptr;

  // This header gives the page the form of a document node, under which the rebuilt tags can list
  // it by pagename.
  std::string header = "\n\n";
  header += '\x1f';
  header += "\nFile: ";
  header += file_buffer->filename;
  header += ",  Node: ";
  header += pagename;
  header += ",  Up: (dir)\n\n";

  size_t page_len = strlen(page);
  size_t old_size = file_buffer->contents ? file_buffer->filesize : 0;
  size_t size = old_size + header.size() + page_len;
  char *text = static_cast<char *>(xmalloc(size + 1));
  if (old_size)
    memcpy(text, file_buffer->contents, old_size);
  memcpy(text + old_size, header.data(), header.size());
  memcpy(text + old_size + header.size(), page, page_len);
  text[size] = '\0';
  free(page);

  // Nodes of earlier pages that no history holds keep reading the text
  // they were made from.
  const char *old_text = file_buffer->contents;
  // The old text must be retired before its pointer is replaced, and the tags rebuilt only once
  // the new text is in place. The notifier comes last, when the buffer is consistent again, and
  // can still read old_text because retired text is kept.
  file_buffer_retire_text(file_buffer);
  file_buffer->contents = text;
  file_buffer->filesize = size;
  file_buffer->finfo.st_size = size;
  file_buffer_rebuild_tags(file_buffer);
  if (old_text && manpage_text_moved_notifier)
    manpage_text_moved_notifier(file_buffer, old_text, old_size);

  return manpage_node_of_file_buffer(file_buffer, pagename);
}

NODE *
make_manpage_node(const char *pagename)
{
  // A name that stands for a document is never the page of a program "dir":
  // without a dir file the user is told so instead.
  if (is_dir_name(filename_non_directory(pagename)))
    return nullptr;
  return info_get_node(MANPAGE_FILE_BUFFER_NAME, pagename, NODE_SCAN_VERBATIM);
}

REFERENCE **
xrefs_of_manpage(NODE *node)
{
  long start, end;
  if (!find_reference_section(node, &start, &end))
    return nullptr;

  std::vector<REFERENCE *> refs;
  const char *text = node->contents;
  for (long paren = start; paren < end; paren++) {
    if (text[paren] != '(')
      continue;
    // In "  ls(1), cp(1)" first moves back to just after the preceding blank and last stops just
    // past the ")", which gives "ls(1)" and "cp(1)" without the comma. A blank between the
    // parentheses rejects the candidate.
    long first = paren;
    while (first > start && !is_blank(text[first - 1]))
      first--;
    long last = paren + 1;
    bool ok = true;
    for (; last < end; last++) {
      if (text[last] == ')') {
        last++;
        break;
      }
      if (is_blank(text[last])) {
        ok = false;
        break;
      }
    }
    if (!ok || last <= first)
      continue;

    std::string label(text + first, last - first);
    REFERENCE *ref = static_cast<REFERENCE *>(xzalloc(sizeof(REFERENCE)));
    ref->label = xstrdup(label.c_str());
    ref->filename = xstrdup(node->filename);
    ref->nodename = xstrdup(label.c_str());
    ref->start = first;
    ref->end = last;
    ref->line_number = 0;
    refs.push_back(ref);
  }
  return to_reference_list(refs);
}

// Returns the start of the nearest reference after pos when dir is positive, and otherwise of the
// nearest one before it. A reference starting exactly at pos is passed over, so repeated calls
// move on; -1 means there is none.
long
locate_manpage_xref(NODE *node, long pos, int dir)
{
  REFERENCE **refs = xrefs_of_manpage(node);
  if (!refs)
    return -1;
  long found = -1;
  for (int i = 0; refs[i]; i++) {
    if (dir > 0) {
      if (refs[i]->start > pos) {
        found = refs[i]->start;
        break;
      }
    } else if (refs[i]->start < pos) {
      // The loop runs on because references come in text order, so the last one stored is the
      // closest before pos.
      found = refs[i]->start;
    }
  }
  info_free_references(refs);
  return found;
}

REFERENCE **
manpage_xrefs_in_binding(NODE *node, SEARCH_BINDING *binding)
{
  REFERENCE **all = xrefs_of_manpage(node);
  if (!all)
    return nullptr;
  // The binding's offsets count from its own buffer, which may begin inside the node's text. If it
  // begins 100 bytes in, a start of 20 becomes 120, comparable with the references' offsets.
  long shift = binding->buffer - node->contents;
  long start = binding->start + shift;
  long end = binding->end + shift;
  std::vector<REFERENCE *> kept;
  std::vector<REFERENCE *> dropped;
  for (int i = 0; all[i]; i++) {
    if (all[i]->start > start && all[i]->end < end)
      kept.push_back(all[i]);
    else
      dropped.push_back(all[i]);
  }
  // Only the array goes; each reference now belongs to kept or dropped.
  free(all);
  REFERENCE **rest = to_reference_list(dropped);
  info_free_references(rest);
  return to_reference_list(kept);
}
