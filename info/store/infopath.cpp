// The document search path and turning a document's name into the path
// of a file that exists.
#include "store/infopath.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "mbstring.h"
#include "pathname.h"
#include "store/filesys.h"
#include "xalloc.h"

// Resolves a document's name to an existing file by trying directories in turn, and in each of
// them the name suffixes and the compression suffixes. The search list is one growable string, and
// a nonzero infopath_size is the sign that it has been set. info_find_fullpath drives the lookup:
// it makes sure a list exists, asks the table of earlier results, chooses an absolute, home,
// working-directory or list search by the name's first characters, and records a success. A
// recorded name is answered without a new search, so directories added later do not change its
// result.
char *infopath = nullptr;
int infopath_size = 0;

// The order decides which file wins: a bare "foo" is taken only when the same directory yields
// nothing for the four suffixes before the empty one, compressed forms included.
const char *info_suffixes[] = {".info", "-info", "/index", ".inf", "", nullptr};

namespace {

// Every name resolved, for the whole run; entries never move, so the
// expansions handed out stay valid.
struct FILENAME_LIST {
  std::string filename;
  std::string expansion;
  bool has_expansion;
};
std::vector<std::unique_ptr<FILENAME_LIST>> names_and_files;
// The first entry of each name, so that a lookup does not walk the list.
std::unordered_map<std::string, const FILENAME_LIST *> first_of_name;

// Holds the path info_find_fullpath has just resolved or joined to the working directory. A later
// call overwrites it, so a caller that keeps the path needs its own copy.
std::string local_temp_filename;

bool
is_regular(const std::string &path, struct stat *st)
{
  // stat follows symbolic links, so a link to a regular file counts as one.
  return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

// Directory nesting deeper than this is not followed, so that a looping
// layout of directories cannot make a lookup run away.
const int max_directory_depth = 8;

// With the empty suffix these names would match the directory itself or its parent, and the search
// would then descend into it.
bool
never_found(const char *filename)
{
  return !*filename || strcmp(filename, ".") == 0 || strcmp(filename, "..") == 0;
}

// The document in one directory, tried with every name suffix and, for a
// name that is not there, every compression suffix.
char *
file_in_directory(const char *filename, const std::string &dir, int depth)
{
  // An empty directory names no directory at all, not the root.
  if (dir.empty() || never_found(filename))
    return nullptr;
  std::string base = dir;
  if (base.back() != '/')
    base += '/';
  base += filename;

  for (const char **suffix = info_suffixes; *suffix; suffix++) {
    std::string candidate = base + *suffix;
    struct stat st;
    // Once something exists under the plain name, its compressed forms are not tried. Anything but
    // a regular file or a directory that yields a match sends the loop on to the next suffix.
    if (stat(candidate.c_str(), &st) == 0) {
      if (S_ISREG(st.st_mode))
        return xstrdup(candidate.c_str());
      // A directory found here is searched as one directory, whatever its name holds.
      if (S_ISDIR(st.st_mode) && depth < max_directory_depth) {
        // Only the last part of the name is sought inside, as candidate already holds the rest:
        // "foo" in /d, where /d/foo is a directory, can give /d/foo/foo.info.
        char *inner = file_in_directory(filename_non_directory(filename), candidate, depth + 1);
        if (inner)
          return inner;
      }
      continue;
    }
    for (const COMPRESSION_ALIST *c = compress_suffixes; c->suffix; c++) {
      std::string packed = candidate + c->suffix;
      if (is_regular(packed, &st))
        return xstrdup(packed.c_str());
    }
  }
  return nullptr;
}

// HOME wins even when it is set but empty; the password database is asked only when it is unset.
// Without an entry there the result is empty.
std::string
home_directory()
{
  const char *home = getenv("HOME");
  if (home)
    return home;
  struct passwd *pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

}  // namespace

// Returns an allocated copy of the element at *idx and moves *idx past it and its colon. For
// "/a::/b" the calls give "/a", "" and "/b", leaving *idx at 3, 4 and 6, and then null. A colon at
// the very end adds no empty element.
char *
extract_colon_unit(const char *string, int *idx)
{
  if (!string)
    return nullptr;
  size_t len = strlen(string);
  if (*idx < 0 || static_cast<size_t>(*idx) >= len)
    return nullptr;
  const char *start = string + *idx;
  const char *colon = strchr(start, ':');
  size_t n = colon ? static_cast<size_t>(colon - start) : strlen(start);
  // The extra byte copied is the colon or the string's own terminator, and a terminator replaces
  // it either way.
  char *unit = static_cast<char *>(xmemdup(start, n + 1));
  unit[n] = '\0';
  *idx += static_cast<int>(n) + (colon ? 1 : 0);
  return unit;
}

bool
next_path_directory(const char *path, int *idx, std::string *dir)
{
  while (char *element = extract_colon_unit(path, idx)) {
    *dir = element;
    free(element);
    if (dir->empty())
      continue;
    if ((*dir)[0] == '~') {
      char *expanded = tilde_expand_word(dir->c_str());
      *dir = expanded;
      free(expanded);
    }
    // "~" expands to nothing when no home is known, so emptiness is tested again before a slash
    // would turn it into the root.
    if (dir->empty())
      continue;
    if (dir->back() != '/')
      *dir += '/';
    return true;
  }
  return false;
}

// Maps each PATH entry to a documentation directory beside it: /usr/bin has the prefix /usr/ and
// gives /usr/share/info or, failing that, /usr/info. The caller frees the result, which is an
// empty string when no entry qualifies.
char *
build_infopath_from_path()
{
  const char *path = getenv("PATH");
  std::string result;
  std::vector<std::string> prefixes;
  int idx = 0;
  char *element;
  while (path && (element = extract_colon_unit(path, &idx))) {
    std::string e = element;
    free(element);
    size_t slash = e.rfind('/');
    if (slash == std::string::npos || slash == 0)
      continue;
    std::string last = e.substr(slash + 1);
    if (last.empty() || last == ".")
      continue;
    std::string prefix = e.substr(0, slash + 1);
    // /usr/bin and /usr/sbin share the prefix /usr/, which must be listed once. It is noted before
    // the directories are checked, so a prefix without documentation is not examined twice either.
    bool seen = false;
    for (const std::string &p : prefixes)
      seen = seen || p == prefix;
    if (seen)
      continue;
    prefixes.push_back(prefix);
    struct stat st;
    std::string dir = prefix + "share/info";
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      dir = prefix + "info";
      if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        continue;
    }
    if (!result.empty())
      result += ':';
    result += dir;
  }
  return xstrdup(result.c_str());
}

void
info_add_path(const char *path, int where)
{
  std::string text = path;
  // Expand the first element spelled exactly "PATH".
  for (size_t pos = 0; pos <= text.size();) {
    size_t colon = text.find(':', pos);
    size_t end = colon == std::string::npos ? text.size() : colon;
    if (text.compare(pos, end - pos, "PATH") == 0) {
      char *derived = build_infopath_from_path();
      text.replace(pos, end - pos, derived);
      free(derived);
      break;
    }
    if (colon == std::string::npos)
      break;
    pos = colon + 1;
  }

  if (!infopath) {
    infopath_size = static_cast<int>(text.size()) + 200;
    infopath = static_cast<char *>(xmalloc(infopath_size));
    infopath[0] = '\0';
  }
  size_t old_len = strlen(infopath);
  // The 2 covers the joining colon and the terminator. A list of 10 characters in a buffer of 210
  // that gains 300 more needs 312, so the buffer grows by 622 to 832.
  size_t need = old_len + text.size() + 2;
  if (need > static_cast<size_t>(infopath_size)) {
    infopath_size += static_cast<int>(2 * (old_len + text.size()) + 2);
    infopath = static_cast<char *>(xrealloc(infopath, infopath_size));
  }

  if (!*infopath) {
    memcpy(infopath, text.c_str(), text.size() + 1);
  } else if (where == PATH_APPEND) {
    std::string joined = std::string(infopath) + ":" + text;
    memcpy(infopath, joined.c_str(), joined.size() + 1);
  } else if (where == PATH_PREPEND) {
    // The new list is put together apart, because infopath is both a source and the destination of
    // the copy.
    std::string joined = text + ":" + infopath;
    memcpy(infopath, joined.c_str(), joined.size() + 1);
  }
}

void
info_add_environment_path(const char *env_infopath)
{
  // Every addition goes in front, so the last one added comes first.
  if (env_infopath) {
    std::string value = env_infopath;
    // The value "/a:" puts /a first, then INFODIR2 if it differs, INFODIR and the defaults; "/a"
    // puts only /a and INFODIR. The final colon is dropped because prepending supplies its own.
    bool defaults = !value.empty() && value.back() == ':';
    if (defaults) {
      value.pop_back();
      info_add_path(DEFAULT_INFOPATH, PATH_PREPEND);
    }
    info_add_path(INFODIR, PATH_PREPEND);
    // The install prefix's directory belongs to the defaults a trailing colon asks for.
    if (defaults && strcmp(INFODIR2, INFODIR) != 0)
      info_add_path(INFODIR2, PATH_PREPEND);
    info_add_path(value.c_str(), PATH_PREPEND);
  } else {
    info_add_path(DEFAULT_INFOPATH, PATH_PREPEND);
    info_add_path(INFODIR, PATH_PREPEND);
    if (strcmp(INFODIR2, INFODIR) != 0)
      info_add_path(INFODIR2, PATH_PREPEND);
  }
}

void
maybe_initialize_infopath()
{
  // Testing the size and not the text leaves alone a list that was set to an empty string.
  if (infopath_size != 0)
    return;
  infopath_size = static_cast<int>(sizeof DEFAULT_INFOPATH);
  infopath = xstrdup(DEFAULT_INFOPATH);
}

char *
lookup_info_filename(const char *filename)
{
  auto it = first_of_name.find(filename);
  if (it == first_of_name.end())
    return nullptr;
  const FILENAME_LIST *entry = it->second;
  return entry->has_expansion ? const_cast<char *>(&entry->expansion[0]) : nullptr;
}

void
remember_info_filename(const char *filename, const char *expansion)
{
  auto entry = std::make_unique<FILENAME_LIST>();
  entry->filename = filename;
  // A null expansion makes an entry that lookup_info_filename answers just like an unknown name.
  entry->has_expansion = expansion != nullptr;
  if (expansion)
    entry->expansion = expansion;
  // emplace leaves an existing key alone, so the earliest answer for a name stays in force. The
  // plain pointer remains good after the move below, which hands over ownership without moving the
  // record.
  first_of_name.emplace(entry->filename, entry.get());
  names_and_files.push_back(std::move(entry));
}

char *
tilde_expand_word(const char *filename)
{
  if (!filename)
    return nullptr;
  if (filename[0] != '~')
    return xstrdup(filename);
  const char *rest = filename + 1;
  if (*rest == '\0' || *rest == '/')
    return xstrdup((home_directory() + rest).c_str());

  // "~user/doc" is split into the user "user" and the remainder "/doc". An unknown user leaves the
  // whole word as it was, tilde included.
  const char *slash = strchr(rest, '/');
  std::string user = slash ? std::string(rest, slash) : std::string(rest);
  struct passwd *pw = getpwnam(user.c_str());
  std::string result =
      pw && pw->pw_dir ? std::string(pw->pw_dir) + (slash ? slash : "") : std::string(filename);
  endpwent();
  return xstrdup(result.c_str());
}

// The first directory with a match wins, so earlier ones shadow later ones. The caller frees the
// result.
char *
info_file_in_path(const char *filename, const char *path)
{
  if (never_found(filename))
    return nullptr;
  int idx = 0;
  char *element;
  while ((element = extract_colon_unit(path, &idx))) {
    std::string dir = element;
    free(element);
    if (!dir.empty() && dir[0] == '~') {
      char *expanded = tilde_expand_word(dir.c_str());
      dir = expanded;
      free(expanded);
    }
    if (char *found = file_in_directory(filename, dir, 0))
      return found;
  }
  return nullptr;
}

// Even a full path gets the suffix trials, so /d/foo can find /d/foo.info.gz. A name without a
// slash is sought in the working directory.
static char *
info_absolute_file(const char *filename)
{
  const char *slash = strrchr(filename, '/');
  if (!slash)
    return file_in_directory(filename, ".", 0);
  return file_in_directory(slash + 1, std::string(filename, slash), 0);
}

// The result is not a new allocation to be freed: it is partial itself, the text of a remembered
// entry, or local_temp_filename.
char *
info_find_fullpath(char *partial)
{
  filesys_error_number = 0;
  maybe_initialize_infopath();
  if (!partial)
    return nullptr;
  if (!*partial)
    return partial;

  char *remembered = lookup_info_filename(partial);
  if (remembered)
    return remembered;

  char *found = nullptr;
  if (partial[0] == '/') {
    found = info_absolute_file(partial);
  } else if (partial[0] == '~') {
    char *expansion = tilde_expand_word(partial);
    if (expansion[0] == '/') {
      found = info_absolute_file(expansion);
      free(expansion);
    } else {
      found = expansion;
    }
  } else if (strncmp(partial, "./", 2) == 0 || strncmp(partial, "../", 3) == 0) {
    std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), free);
    if (!cwd) {
      filesys_error_number = errno;
      return partial;
    }
    std::string joined = std::string(cwd.get()) + "/" + partial;
    found = info_absolute_file(joined.c_str());
    if (!found) {
      // A miss here hands back the joined path instead of partial, and it is not remembered, so
      // the next call looks again.
      local_temp_filename = joined;
      return &local_temp_filename[0];
    }
  } else {
    found = info_file_in_path(partial, infopath);
    // A relative name with a directory part, such as the subfile of a
    // document found through a relative directory, also names a file from
    // the working directory, with every suffix tried as for a full path.
    if (!found && strchr(partial, '/'))
      found = info_absolute_file(partial);
  }

  if (!found)
    return partial;
  remember_info_filename(partial, found);
  local_temp_filename = found;
  free(found);
  return &local_temp_filename[0];
}

// The whole name is compared, ignoring case, so "DIR.info" and "dir.gz" match but "/x/dir" does
// not; callers strip the directory first.
int
is_dir_name(const char *filename)
{
  for (const char **suffix = info_suffixes; *suffix; suffix++) {
    std::string name = std::string("dir") + *suffix;
    if (mbscasecmp(filename, name.c_str()) == 0)
      return 1;
    for (const COMPRESSION_ALIST *c = compress_suffixes; c->suffix; c++)
      if (mbscasecmp(filename, (name + c->suffix).c_str()) == 0)
        return 1;
  }
  return 0;
}

void
add_file_directory_to_path(char *filename)
{
  // The cut is made in a copy, so filename stays intact. A name without a slash adds nothing.
  char *directory = xstrdup(filename);
  char *slash = strrchr(directory, '/');
  if (slash) {
    *slash = '\0';
    info_add_path(directory, PATH_PREPEND);
  }
  free(directory);
}
