// The merged dir node.
#ifndef SCRIVEL_INFO_STORE_DIR_H
#define SCRIVEL_INFO_STORE_DIR_H

#include <cstddef>

struct FILE_BUFFER;

// The buffer of DIRNAME, the first dir file on the search path that can be
// read, with the menus of the further ones merged in once; null when no dir
// file could be read.
FILE_BUFFER *maybe_build_dir_node(const char *dirname);
void add_menu_to_file_buffer(const char *contents, size_t size, FILE_BUFFER *fb);

#endif
