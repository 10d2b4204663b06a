// The cache of loaded document files and the lookup of nodes by name.
#include "store/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

#include "i18n.h"
#include "pathname.h"
#include "store/dir.h"
#include "store/filesys.h"
#include "store/infopath.h"
#include "store/man.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/regexp.h"
#include "store/scan.h"
#include "store/search.h"
#include "store/tag-table.h"
#include "terminated-array.h"
#include "xalloc.h"

static NODE *info_node_of_file_buffer_tags(FILE_BUFFER *file_buffer, const char *nodename);

int strict_node_location_p = 0;
FILE_BUFFER **info_loaded_files = nullptr;
static int info_loaded_files_slots = 0;
char *info_recent_file_error = nullptr;

namespace {

// Counts the rounds of file checks; a buffer checked in the current round
// is taken as current without asking the disk again.
unsigned long file_check_round = 1;

// Storage that handed-out NODEs may still borrow: dropped buffers, and the
// texts and tag tables replaced by a rebuild, are kept for the whole run.
struct Retired {
  std::vector<FILE_BUFFER *> buffers;
  std::vector<char *> texts;
  std::vector<TAG **> tags;
  std::vector<char **> subfiles;
};
Retired &
retired()
{
  static Retired *r = new Retired;
  return *r;
}

// Beside each tag table, the position of the first tag of every name, so
// that a lookup costs the same for the last node as for the first.
struct TagIndex {
  TAG **tags = nullptr;
  std::unordered_map<std::string_view, long> first;
};
std::unordered_map<const FILE_BUFFER *, TagIndex> &
tag_indexes()
{
  static auto *m = new std::unordered_map<const FILE_BUFFER *, TagIndex>;
  return *m;
}

const TagIndex &
index_of(FILE_BUFFER *fb)
{
  TagIndex &idx = tag_indexes()[fb];
  if (idx.tags != fb->tags) {
    idx.first.clear();
    idx.tags = fb->tags;
    for (long i = 0; fb->tags && fb->tags[i]; i++)
      idx.first.emplace(fb->tags[i]->nodename, i);
  }
  return idx;
}

}  // namespace

void
forget_tag_index(const FILE_BUFFER *file_buffer)
{
  tag_indexes().erase(file_buffer);
}

namespace {

// The position of the first tag named NAME, or -1.
long
find_tag(FILE_BUFFER *fb, const char *name)
{
  if (!fb->tags)
    return -1;
  const TagIndex &idx = index_of(fb);
  auto it = idx.first.find(name);
  return it == idx.first.end() ? -1 : it->second;
}

long
text_offset(FILE_BUFFER *fb, const char *p)
{
  return p - fb->contents;
}

// Clamps a node's length so that it never reaches past its buffer's text.
void
clamp_node_length(NODE *node, FILE_BUFFER *fb)
{
  long room = fb->filesize - text_offset(fb, node->contents);
  if (room < 0)
    room = 0;
  if (node->nodelen > room || node->nodelen < 0)
    node->nodelen = room;
}

NODE *
new_node()
{
  return static_cast<NODE *>(xzalloc(sizeof(NODE)));
}

// Every lookup asks whether its file is a dir file; the same few names
// come back for every node of a document.
bool
dir_name_p(const char *name)
{
  // Keyed by views of names kept for the run, so a lookup copies nothing.
  static auto *names = new std::vector<std::unique_ptr<std::string>>;
  static auto *known = new std::unordered_map<std::string_view, bool>;
  // A node lookup in a split document asks about the main file by its path
  // and by its name, and about a subfile, so the last few answers are kept.
  static const std::pair<const std::string_view, bool> *recent[4] = {};
  static unsigned next_slot = 0;
  for (auto *r : recent)
    if (r && r->first == name)
      return r->second;
  auto it = known->find(name);
  if (it == known->end()) {
    bool dir = is_dir_name(name);
    names->push_back(std::make_unique<std::string>(name));
    it = known->emplace(*names->back(), dir).first;
  }
  recent[next_slot++ % 4] = &*it;
  return it->second;
}

bool
status_changed(const struct stat &a, const struct stat &b)
{
  return a.st_size != b.st_size || a.st_mtime != b.st_mtime;
}

// Beside the list of loaded files, every buffer under each name a request
// can match it by, so that finding a file does not walk the whole list.
struct FileIndex {
  std::unordered_map<std::string, std::vector<FILE_BUFFER *>> by_name;  // filename, fullpath
  std::unordered_map<std::string, std::vector<FILE_BUFFER *>> by_base;  // fullpath's last part
  std::unordered_map<const FILE_BUFFER *, unsigned long> order;
  unsigned long loaded = 0;
};
FileIndex &
file_index()
{
  static auto *index = new FileIndex;
  return *index;
}

void
unlist(std::vector<FILE_BUFFER *> &list, FILE_BUFFER *fb)
{
  for (size_t i = 0; i < list.size(); i++)
    if (list[i] == fb) {
      list.erase(list.begin() + i);
      return;
    }
}

void
index_file(FILE_BUFFER *fb)
{
  FileIndex &idx = file_index();
  idx.order[fb] = idx.loaded++;
  idx.by_name[fb->filename].push_back(fb);
  if (strcmp(fb->filename, fb->fullpath) != 0)
    idx.by_name[fb->fullpath].push_back(fb);
  idx.by_base[filename_non_directory(fb->fullpath)].push_back(fb);
}

void
unindex_file(FILE_BUFFER *fb)
{
  FileIndex &idx = file_index();
  idx.order.erase(fb);
  unlist(idx.by_name[fb->filename], fb);
  unlist(idx.by_name[fb->fullpath], fb);
  unlist(idx.by_base[filename_non_directory(fb->fullpath)], fb);
}

// The first loaded buffer, in load order, that a request for FILENAME
// matches: by its name or full path, or, for a name that does not begin
// with '/', by the last part of its full path.
FILE_BUFFER *
matching_file(const char *filename)
{
  FileIndex &idx = file_index();
  FILE_BUFFER *best = nullptr;
  auto consider = [&](const std::vector<FILE_BUFFER *> &list) {
    for (FILE_BUFFER *fb : list)
      if (!best || idx.order[fb] < idx.order[best])
        best = fb;
  };
  auto named = idx.by_name.find(filename);
  if (named != idx.by_name.end())
    consider(named->second);
  if (filename[0] != '/') {
    auto based = idx.by_base.find(filename);
    if (based != idx.by_base.end())
      consider(based->second);
  }
  return best;
}

void
drop_loaded_file(FILE_BUFFER *fb)
{
  int i = 0;
  while (info_loaded_files[i] && info_loaded_files[i] != fb)
    i++;
  for (; info_loaded_files[i]; i++)
    info_loaded_files[i] = info_loaded_files[i + 1];
  unindex_file(fb);
  tag_indexes().erase(fb);
  retired().buffers.push_back(fb);
}

}  // namespace

void
file_buffer_retire_text(FILE_BUFFER *fb)
{
  if (fb->contents) {
    regexp_forget_text(fb->contents);
    retired().texts.push_back(fb->contents);
  }
  fb->contents = nullptr;
}

void
file_buffer_rebuild_tags(FILE_BUFFER *fb)
{
  if (fb->tags)
    retired().tags.push_back(fb->tags);
  if (fb->subfiles)
    retired().subfiles.push_back(fb->subfiles);
  fb->tags = nullptr;
  fb->tags_slots = 0;
  fb->subfiles = nullptr;
  tag_indexes().erase(fb);
  build_tags_and_nodes(fb);
}

void
info_free_node(NODE *node)
{
  if (!node)
    return;
  if (node->flags & NF_MANPAGE)
    free(node->nodename);
  free(node);
}

NODE *
info_copy_node(const NODE *node)
{
  NODE *copy = static_cast<NODE *>(xmalloc(sizeof(NODE)));
  *copy = *node;
  if (node->flags & NF_MANPAGE)
    copy->nodename = xstrdup(node->nodename);
  return copy;
}

void
info_begin_file_checks()
{
  file_check_round++;
}

static void
remember_info_file(FILE_BUFFER *file_buffer)
{
  int count = static_cast<int>(file_index().order.size());
  append_terminated(info_loaded_files, count, info_loaded_files_slots, file_buffer, 10);
  index_file(file_buffer);
}

void
forget_info_file(const char *filename)
{
  for (int i = 0; info_loaded_files && info_loaded_files[i]; i++) {
    FILE_BUFFER *fb = info_loaded_files[i];
    if (strcmp(filename, fb->filename) == 0 || strcmp(filename, fb->fullpath) == 0) {
      drop_loaded_file(fb);
      return;
    }
  }
}

void
info_reload_file_buffer_contents(FILE_BUFFER *fb)
{
  if (fb->flags & NF_MANPAGE)
    return;
  fb->flags &= ~NF_COMPRESSED;
  fb->contents = nullptr;
  // The file is read at its present size, and a text that changed since
  // its tags were made gets tags that fit it.
  struct stat st;
  if (stat(fb->fullpath, &st) != 0) {
    filesys_error_number = errno;
    return;
  }
  size_t size = 0;
  int compressed = 0;
  char *text = filesys_read_info_file(fb->fullpath, &size, &st, &compressed);
  if (!text)
    return;
  bool changed = status_changed(st, fb->finfo);
  fb->contents = text;
  fb->filesize = size;
  fb->finfo = st;
  if (compressed)
    fb->flags |= NF_COMPRESSED;
  if (changed && fb->tags)
    file_buffer_rebuild_tags(fb);
}

namespace {

// A new buffer for the document FILENAME read from FULLPATH, whose status
// is ST; null, with filesys_error_number set, when it cannot be read.
FILE_BUFFER *
load_found_file(const char *filename, const char *fullpath, struct stat &st, int get_tags)
{
  size_t size = 0;
  int compressed = 0;
  char *text = filesys_read_info_file(fullpath, &size, &st, &compressed);
  if (!text)
    return nullptr;

  FILE_BUFFER *fb = make_file_buffer();
  fb->checked_round = file_check_round;
  fb->filename = xstrdup(filename);
  fb->fullpath = xstrdup(fullpath);
  fb->finfo = st;
  fb->filesize = size;
  fb->contents = text;
  if (compressed)
    fb->flags |= NF_COMPRESSED;
  if (get_tags)
    build_tags_and_nodes(fb);
  return fb;
}

}  // namespace

static FILE_BUFFER *
info_load_file_internal(const char *filename, int get_tags)
{
  std::string fullpath;
  struct stat st;
  std::string asked = filename;
  const char *found = info_find_fullpath(&asked[0]);
  fullpath = found ? found : filename;
  if (stat(fullpath.c_str(), &st) != 0) {
    std::string lowered = filename;
    size_t base = lowered.rfind('/');
    for (size_t i = base == std::string::npos ? 0 : base + 1; i < lowered.size(); i++)
      if (lowered[i] >= 'A' && lowered[i] <= 'Z')
        lowered[i] = lowered[i] - 'A' + 'a';
    found = info_find_fullpath(&lowered[0]);
    fullpath = found ? found : lowered;
    if (stat(fullpath.c_str(), &st) != 0) {
      filesys_error_number = errno;
      return nullptr;
    }
  }

  return load_found_file(filename, fullpath.c_str(), st, get_tags);
}

FILE_BUFFER *
info_load_file_as(const char *filename, const char *fullpath)
{
  struct stat st;
  if (stat(fullpath, &st) != 0) {
    filesys_error_number = errno;
    return nullptr;
  }
  FILE_BUFFER *fb = load_found_file(filename, fullpath, st, 1);
  if (fb)
    remember_info_file(fb);
  return fb;
}

static FILE_BUFFER *
info_find_file_internal(const char *filename, int get_tags)
{
  // There is one manual-page buffer, whatever the letter case it is asked by.
  if (strcasecmp(filename, MANPAGE_FILE_BUFFER_NAME) == 0)
    filename = MANPAGE_FILE_BUFFER_NAME;
  if (FILE_BUFFER *fb = matching_file(filename)) {
    if (dir_name_p(filename_non_directory(filename)) || (fb->flags & NF_MANPAGE)) {
      if (!fb->contents)
        info_reload_file_buffer_contents(fb);
      return fb;
    }

    struct stat st;
    bool current = fb->checked_round == file_check_round;
    if (!current) {
      if (stat(fb->fullpath, &st) != 0) {
        filesys_error_number = errno;
        return nullptr;
      }
      current = !status_changed(st, fb->finfo);
    }
    if (current) {
      fb->checked_round = file_check_round;
      if (!fb->contents) {
        info_reload_file_buffer_contents(fb);
        if (!fb->contents)
          return nullptr;
      }
      if (get_tags && !fb->tags)
        build_tags_and_nodes(fb);
      return fb;
    }
    drop_loaded_file(fb);
  }

  FILE_BUFFER *fb;
  if (strcasecmp(filename, MANPAGE_FILE_BUFFER_NAME) == 0)
    fb = create_manpage_file_buffer();
  else
    fb = info_load_file_internal(filename, get_tags);
  if (fb)
    remember_info_file(fb);
  return fb;
}

FILE_BUFFER *
info_find_file(const char *filename)
{
  return info_find_file_internal(filename, 1);
}

static char *
adjust_nodestart(NODE *node, int min, int max)
{
  char *at = node->contents;

  // The listed position is right when a separator begins there and its
  // header names the node.
  int seplen = max >= 2 ? skip_node_separator(at) : 0;
  if (seplen > 0) {
    char *header = at + seplen;
    int label = string_in_line("Node:", header);
    if (label != -1) {
      char *name = header + label;
      name += skip_whitespace(name);
      size_t len = skip_node_characters(name, NODE_SCAN_HEADER);
      if (len == strlen(node->nodename) && memcmp(name, node->nodename, len) == 0) {
        node->contents = header;
        node_set_body_start(node);
        return at;
      }
    }
  }

  SEARCH_BINDING window;
  window.buffer = at - min;
  window.start = 0;
  window.end = min + max;
  window.flags = 0;
  long sep = find_node_in_binding(node->nodename, &window);
  if (sep == -1)
    return nullptr;
  char *found = window.buffer + sep;
  node->contents = found + skip_node_separator(found);
  node_set_body_start(node);
  if (node->flags & NF_TAG_TABLE)
    node->flags |= NF_TAGS_STALE;
  return found;
}

namespace {

NODE *node_of_tag(FILE_BUFFER *file_buffer, long position);

NODE *
anchor_node(FILE_BUFFER *file_buffer, long position)
{
  TAG **tags = file_buffer->tags;
  long i = position - 1;
  while (i >= 0 && tags[i]->nodelen == 0)
    i--;
  if (i < 0)
    return nullptr;
  TAG *anchor = tags[position];
  TAG *node_tag = tags[i];
  NODE *node = info_node_of_file_buffer_tags(file_buffer, node_tag->nodename);
  if (!node)
    return nullptr;
  unsigned long pos = static_cast<unsigned long>(anchor->nodestart) -
                      (static_cast<unsigned long>(node_tag->nodestart) + 2);
  if (node->nodelen > 0 && pos >= static_cast<unsigned long>(node->nodelen))
    pos = node->nodelen - 1;
  else if (node->nodelen <= 0)
    pos = 0;
  node->display_pos = pos;
  node->flags |= NF_ANCHOR;
  return node;
}

// The node an anchor's tag stands in, shown at the anchor's place.
NODE *
find_node_of_anchor(FILE_BUFFER *file_buffer, TAG *tag)
{
  long position = find_tag(file_buffer, tag->nodename);
  if (position == -1 || file_buffer->tags[position] != tag) {
    for (position = 0; file_buffer->tags[position]; position++)
      if (file_buffer->tags[position] == tag)
        break;
    if (!file_buffer->tags[position])
      return nullptr;
  }
  return anchor_node(file_buffer, position);
}

NODE *
node_of_tag(FILE_BUFFER *file_buffer, long position)
{
  TAG *tag = file_buffer->tags[position];

  // A node of an unsplit file lies in the buffer just looked up.
  FILE_BUFFER *subfile = tag->filename == file_buffer->fullpath
                             ? file_buffer
                             : info_find_file_internal(tag->filename, 0);
  // A subfile that cannot be read is named, so that the user learns which
  // part of the document is missing.
  if (subfile && !subfile->contents)
    info_reload_file_buffer_contents(subfile);
  if (!subfile || !subfile->contents) {
    if (filesys_error_number)
      info_recent_file_error = filesys_error_string(tag->filename, filesys_error_number);
    return nullptr;
  }
  info_tag_expand_position(tag);
  if (tag->nodestart < 0 || static_cast<size_t>(tag->nodestart) >= subfile->filesize)
    return nullptr;

  NODE *node = new_node();
  node->filename = subfile->fullpath;
  node->parent = nullptr;
  node->nodename = tag->nodename;
  node->contents = subfile->contents + tag->nodestart;
  node->display_pos = 0;
  node->flags = 0;
  if (file_buffer->flags & NF_TAG_TABLE) {
    node->flags |= NF_TAG_TABLE;
    if (file_buffer->flags & NF_SPLIT_TAGS) {
      node->flags |= NF_SPLIT_TAGS;
      node->parent = file_buffer->fullpath;
    }
  }
  if (subfile->flags & NF_COMPRESSED)
    node->flags |= NF_COMPRESSED;

  if (tag->nodelen == -1) {
    long start = tag->nodestart;
    long left = 1000, right = 1000;
    if (strict_node_location_p) {
      left = 0;
      right = 2;
    }
    long rest = static_cast<long>(subfile->filesize) - start;
    if (start < left)
      left = start;
    if (rest < right)
      right = rest;
    char *sep = adjust_nodestart(node, left, right);
    if (!sep) {
      free(node);
      return nullptr;
    }
    tag->nodestart = text_offset(subfile, sep);
    SEARCH_BINDING rest_of_text;
    rest_of_text.buffer = subfile->contents;
    rest_of_text.start = text_offset(subfile, node->contents);
    rest_of_text.end = subfile->filesize;
    rest_of_text.flags = 0;
    tag->nodelen = get_node_length(&rest_of_text);
    node->nodelen = tag->nodelen;
    return node;
  }

  if (tag->nodelen == 0) {
    free(node);
    return find_node_of_anchor(file_buffer, tag);
  }

  node->contents += skip_node_separator(node->contents);
  node_set_body_start(node);
  node->nodelen = tag->nodelen;
  clamp_node_length(node, subfile);
  return node;
}

}  // namespace

static NODE *
info_node_of_file_buffer_tags(FILE_BUFFER *file_buffer, const char *nodename)
{
  long position = find_tag(file_buffer, nodename);
  if (position == -1)
    return nullptr;
  return node_of_tag(file_buffer, position);
}

NODE *
info_get_node_of_file_buffer(const char *nodename, FILE_BUFFER *file_buffer)
{
  if (!file_buffer)
    return nullptr;
  if (!file_buffer->contents)
    info_reload_file_buffer_contents(file_buffer);

  bool explicit_name = nodename != nullptr;
  if (!nodename)
    nodename = "Top";

  if (strcmp(nodename, "*") == 0) {
    if (!file_buffer->contents)
      return nullptr;
    NODE *node = new_node();
    node->filename = file_buffer->fullpath;
    node->parent = nullptr;
    // Node records borrow their names, and this one is never freed.
    static char whole_file[] = "*";
    node->nodename = whole_file;
    node->contents = file_buffer->contents;
    node->nodelen = file_buffer->filesize;
    node->display_pos = 0;
    node->flags = 0;
    node_set_body_start(node);
    return node;
  }

  if ((file_buffer->flags & NF_MANPAGE) && explicit_name) {
    // "Top" of the manual-page buffer is the top of its document, which it
    // lacks; it is never the page of the program "top".
    if (strcmp(nodename, "Top") == 0)
      return nullptr;
    return get_manpage_node(file_buffer, nodename);
  }

  if (!file_buffer->tags || !file_buffer->contents)
    return nullptr;
  return info_node_of_file_buffer_tags(file_buffer, nodename);
}

NODE *
info_get_node(const char *filename, const char *nodename, int flag)
{
  info_recent_file_error = nullptr;
  info_parse_node(nodename, flag);

  std::string file;
  if (info_parsed_filename)
    file = info_parsed_filename;
  else if (filename)
    file = filename;
  else
    file = "dir";
  std::string node_name;
  bool have_node = info_parsed_nodename != nullptr;
  if (have_node)
    node_name = info_parsed_nodename;

  FILE_BUFFER *fb =
      dir_name_p(file.c_str()) ? maybe_build_dir_node(file.c_str()) : info_find_file(file.c_str());
  if (!fb && dir_name_p(filename_non_directory(file.c_str()))) {
    // A missing directory file is never the manual page of a program "dir".
    static std::string no_dir;
    no_dir = _("No `dir' file was found on the search path.");
    info_recent_file_error = &no_dir[0];
    return nullptr;
  }
  if (!fb) {
    // The page lookup does file operations of its own.
    int error = filesys_error_number;
    // A file that was found but is no document is not looked for as a
    // manual page: the page formatter would read it too, and a FIFO would
    // keep it waiting for ever.
    if (error < 0) {
      info_recent_file_error = filesys_error_string(file.c_str(), error);
      return nullptr;
    }
    NODE *page = make_manpage_node(file.c_str());
    if (!page && error)
      info_recent_file_error = filesys_error_string(file.c_str(), error);
    return page;
  }

  NODE *node = info_get_node_of_file_buffer(have_node ? &node_name[0] : nullptr, fb);
  if (!node && strcasecmp(file.c_str(), MANPAGE_FILE_BUFFER_NAME) != 0 &&
      (!have_node || strcasecmp(node_name.c_str(), "Top") == 0)) {
    const char *tops[] = {"Top", "top", "TOP"};
    for (const char *top : tops) {
      node = info_get_node_of_file_buffer(top, fb);
      if (node)
        break;
    }
  }
  return node;
}
