// The document search path and turning a document's name into the path of
// a file that exists.
#ifndef SCRIVEL_INFO_STORE_INFOPATH_H
#define SCRIVEL_INFO_STORE_INFOPATH_H

#include <string>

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
char *lookup_info_filename(const char *filename);
void remember_info_filename(const char *filename, const char *expansion);
int is_dir_name(const char *filename);
char *tilde_expand_word(const char *filename);

#endif
