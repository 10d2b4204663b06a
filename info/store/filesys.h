// The document search path, locating files, and reading them whole.
#ifndef SCRIVEL_INFO_STORE_FILESYS_H
#define SCRIVEL_INFO_STORE_FILESYS_H

#include <cstddef>
#include <string>
#include <sys/stat.h>

#include "openfile.h"

// The search path, directories separated by ':'; NULL until first set.
// Set only through info_add_path and maybe_initialize_infopath.
extern char *infopath;
extern int infopath_size;

#define PATH_PREPEND 0
#define PATH_APPEND 1

// The built-in default list; its element "PATH" stands for the
// documentation directories derived from the environment's PATH.
#define DEFAULT_INFOPATH                                                     \
  ".:PATH:/usr/local/info:/usr/info:/usr/local/lib/info:/usr/lib/info:"      \
  "/usr/local/ulvar/info:/usr/local/ulvar/lib/info:/usr/ulvar/info:"         \
  "/usr/ulvar/lib/info:/opt/ulvar/info:/usr/share/info:/usr/share/lib/info:" \
  "/usr/local/share/info:/usr/local/share/lib/info:"                         \
  "/usr/ulvar/lib/quillon/info:/usr/local/ulvar/lib/quillon/info:"           \
  "/usr/local/lib/quillon/info:/usr/local/quillon/info"

// The name suffixes tried for a document, NULL-terminated.
extern const char *info_suffixes[];

// A compression suffix and the command that undoes it.
struct COMPRESSION_ALIST {
  const char *suffix;
  const char *decompressor;
};
// Ended by a record of two NULLs.
extern const COMPRESSION_ALIST compress_suffixes[];

// Where this build installs documents; a second directory, the info
// directory of the install prefix (set by the build only when the prefix is
// not /usr/local, so that an installed reader finds its manuals), is added
// to the search path only when it differs.
#define INFODIR "/usr/local/share/info"
#ifdef SCRIVEL_PREFIX_INFODIR
#define INFODIR2 SCRIVEL_PREFIX_INFODIR
#else
#define INFODIR2 "/usr/local/share/info"
#endif

void info_add_path(const char *path, int where);
// Puts the directory part of filename in front of the search path.
void add_file_directory_to_path(char *filename);
// The reader's search path when no --directory was given: INFOPATH's
// value (NULL when unset) in front of INFODIR, and the default list after
// them only when INFOPATH is unset or ends with a colon.
void info_add_environment_path(const char *env_infopath);
char *build_infopath_from_path();
void maybe_initialize_infopath();
char *extract_colon_unit(const char *string, int *idx);
// The next directory of the colon-separated PATH from *IDX on, "~" expanded
// and ending in '/'; empty elements are skipped, since they would name the
// root directory by accident. False at the end of the path.
bool next_path_directory(const char *path, int *idx, std::string *dir);
char *info_find_fullpath(char *partial);
char *info_file_in_path(const char *filename, const char *path);
char *info_absolute_file(const char *filename);
char *lookup_info_filename(const char *filename);
void remember_info_filename(const char *filename, const char *expansion);
int is_dir_name(const char *filename);
char *tilde_expand_word(const char *filename);

// errno of the store's last failing file operation; reset by every read
// and every name lookup.
extern int filesys_error_number;

// Failures of a read that have no system error number of their own; they are
// negative so that they never meet one.
enum {
  FILESYS_NOT_REGULAR = NOT_REGULAR_FILE,
  FILESYS_TRUNCATED = -2,
  FILESYS_DAMAGED = -3,
  FILESYS_DECOMPRESSOR_FAILED = -4,
  FILESYS_TOO_LARGE = -5,
};

// No document text, plain or decompressed, is read beyond this many bytes:
// real manuals are a few megabytes, and a compressed bomb must not take the
// reader's memory and time.
constexpr size_t filesys_max_text_size = size_t(256) << 20;

// Opens a file for reading without waiting on a FIFO or a device, and keeps
// it open only when it is a regular file, so nothing else is ever read as
// one; its status goes to *ST. -1 with filesys_error_number set otherwise.
int filesys_open_regular(const char *pathname, struct stat *st);
char *filesys_read_info_file(const char *pathname, size_t *filesize, struct stat *finfo,
                             int *is_compressed);
char *filesys_read_compressed(const char *pathname, size_t *filesize);
int compressed_filename_p(const char *filename);
const char *filesys_decompressor_for_file(const char *filename);
size_t convert_eols(char *text, size_t textlen);
char *filesys_error_string(const char *filename, int error_num);

#endif
