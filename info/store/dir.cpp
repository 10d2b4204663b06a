// The top-level menu: every further dir and localdir file on the search
// path is appended, as text, to the menu of the first dir file.
#include "store/dir.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "store/diag.h"
#include "store/files.h"
#include "store/filesys.h"
#include "store/infopath.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "store/search.h"
#include "xalloc.h"

static void insert_text_into_fb_at_binding(FILE_BUFFER *fb, SEARCH_BINDING *binding,
                                           const char *text, int textlen);
static int new_dir_file_p(struct stat *test);

namespace {

const char *const dirs_to_add[] = {"dir", "localdir", nullptr};

struct dir_file_list_entry_type {
  dev_t device;
  ino_t inode;
};

// Every dir file merged or present, for the whole run.
std::vector<dir_file_list_entry_type> &
dir_file_list()
{
  static auto *list = new std::vector<dir_file_list_entry_type>;
  return *list;
}

bool
is_blank_or_newline(char c)
{
  return c == ' ' || c == '\t' || c == '\n';
}

// The offset of a newline followed by "* Menu:" in TEXT, ignoring case, or -1.
long
find_menu_line(const char *text, long size)
{
  SEARCH_BINDING b;
  b.buffer = const_cast<char *>(text);
  b.start = 0;
  b.end = size;
  b.flags = SB_FOLD_CASE;
  long off;
  if (search_forward("\n* Menu:", &b, &off) != search_success)
    return -1;
  return off;
}

void
insert_bytes(FILE_BUFFER *fb, long at, const char *text, int len)
{
  SEARCH_BINDING b;
  b.buffer = fb->contents;
  b.start = at;
  b.end = at;
  b.flags = 0;
  insert_text_into_fb_at_binding(fb, &b, text, len);
}

// Names a dir file that cannot be read, with the reason.
void
report_unreadable(const std::string &path, int error)
{
  info_error("%s", filesys_error_string(path.c_str(), error));
}

// The buffer of DIRNAME, the first dir file on the search path that can be
// read. Each one before it that cannot be read is reported and recorded, so
// that the merge passes over it too.
FILE_BUFFER *
first_readable_dir(const char *dirname)
{
  if (FILE_BUFFER *fb = info_find_file(dirname))
    return fb;
  int error = filesys_error_number;
  std::string asked = dirname;
  std::string tried = info_find_fullpath(&asked[0]);
  struct stat st;
  // No dir file at all: nothing to report.
  if (!error || stat(tried.c_str(), &st) != 0)
    return nullptr;
  report_unreadable(tried, error);
  new_dir_file_p(&st);
  // A dir file named with its directory has no other to stand in for it.
  if (strchr(dirname, '/'))
    return nullptr;

  // Every name the lookup tries is a candidate, so that a good file beside
  // the damaged one, which the lookup would never reach, counts too.
  int idx = 0;
  std::string dir;
  while (next_path_directory(infopath, &idx, &dir)) {
    for (const char **suffix = info_suffixes; *suffix; suffix++) {
      std::vector<std::string> candidates{dir + dirname + *suffix};
      for (const COMPRESSION_ALIST *c = compress_suffixes; c->suffix; c++)
        candidates.push_back(candidates[0] + c->suffix);
      for (const std::string &candidate : candidates) {
        if (stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !new_dir_file_p(&st))
          continue;
        if (FILE_BUFFER *fb = info_load_file_as(dirname, candidate.c_str()))
          return fb;
        report_unreadable(candidate, filesys_error_number);
      }
    }
  }
  return nullptr;
}

}  // namespace

static int
new_dir_file_p(struct stat *test)
{
  for (const dir_file_list_entry_type &e : dir_file_list())
    if (test->st_ino != 0 && e.device == test->st_dev && e.inode == test->st_ino)
      return 0;
  dir_file_list().push_back({test->st_dev, test->st_ino});
  return 1;
}

static void
insert_text_into_fb_at_binding(FILE_BUFFER *fb, SEARCH_BINDING *binding, const char *text,
                               int textlen)
{
  size_t at = binding->start;
  size_t size = fb->filesize + textlen;
  char *merged = static_cast<char *>(xmalloc(size + 1));
  memcpy(merged, fb->contents, at);
  memcpy(merged + at, text, textlen);
  memcpy(merged + at + textlen, fb->contents + at, fb->filesize - at);
  merged[size] = '\0';
  // Nodes already handed out keep reading the old text.
  file_buffer_retire_text(fb);
  fb->contents = merged;
  fb->filesize = size;
  fb->finfo.st_size += textlen;
}

void
add_menu_to_file_buffer(const char *contents, size_t size, FILE_BUFFER *fb)
{
  long menu = find_menu_line(contents, size);
  if (menu == -1)
    return;
  long from = menu + strlen("\n* Menu:");
  while (from < static_cast<long>(size) && is_blank_or_newline(contents[from]))
    from++;

  long line = find_menu_line(fb->contents, fb->filesize);
  if (line == -1) {
    SEARCH_BINDING b;
    b.buffer = fb->contents;
    b.start = 0;
    b.end = fb->filesize;
    b.flags = 0;
    long first = find_node_separator(&b);
    if (first == -1)
      return;
    b.start = first + skip_node_separator(fb->contents + first);
    long next = find_node_separator(&b);
    if (next == -1)
      next = fb->filesize;
    insert_bytes(fb, next, "\n* Menu:", strlen("\n* Menu:"));
    line = find_menu_line(fb->contents, fb->filesize);
    if (line == -1)
      abort();
  }

  SEARCH_BINDING b;
  b.buffer = fb->contents;
  b.start = line + 1;
  b.end = fb->filesize;
  b.flags = 0;
  long point = find_node_separator(&b);
  if (point == -1)
    point = fb->filesize;

  int blanks = 0;
  while (point > 0 && is_blank_or_newline(fb->contents[point - 1])) {
    point--;
    blanks++;
  }
  if (blanks < 2) {
    insert_bytes(fb, point, "\n\n", 2);
  } else {
    fb->contents[point] = '\n';
    fb->contents[point + 1] = '\n';
  }
  point += 2;
  insert_bytes(fb, point, contents + from, size - from);
}

FILE_BUFFER *
maybe_build_dir_node(const char *dirname)
{
  FILE_BUFFER *dir_buffer = first_readable_dir(dirname);
  if (!dir_buffer || (dir_buffer->flags & NF_KEEP_CONTENTS))
    return dir_buffer;

  new_dir_file_p(&dir_buffer->finfo);

  bool added = false;
  int idx = 0;
  std::string dir;
  while (next_path_directory(infopath, &idx, &dir)) {
    for (int i = 0; dirs_to_add[i]; i++) {
      std::string candidate = dir + dirs_to_add[i];
      struct stat st;
      if (stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !new_dir_file_p(&st))
        continue;
      size_t size = 0;
      int compressed = 0;
      char *text = filesys_read_info_file(candidate.c_str(), &size, &st, &compressed);
      if (!text) {
        report_unreadable(candidate, filesys_error_number);
        continue;
      }
      add_menu_to_file_buffer(text, size, dir_buffer);
      free(text);
      added = true;
    }
  }
  if (added)
    file_buffer_rebuild_tags(dir_buffer);
  dir_buffer->flags |= NF_KEEP_CONTENTS;
  return dir_buffer;
}
