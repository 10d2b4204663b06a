// Loaded Info documents, their tag tables and the nodes handed out of them.
#ifndef SCRIVEL_INFO_STORE_NODES_H
#define SCRIVEL_INFO_STORE_NODES_H

#include <cstddef>
#include <string>
#include <sys/stat.h>

#include "store/search.h"

// One set of bit values for file buffers and nodes.
#define NF_TAG_TABLE 0x01      // found through / has a tag table
#define NF_SPLIT_TAGS 0x02     // indirect table; node of a split document
#define NF_TAGS_STALE 0x04     // node: its start had to be searched for
#define NF_COMPRESSED 0x08     // read through a decompressor
#define NF_INTERNAL 0x10       // made by the reader itself
#define NF_KEEP_CONTENTS 0x20  // buffer: the collector never releases the text
#define NF_MANPAGE 0x40        // the manual-page buffer, or a manual page
#define NF_ANCHOR 0x80         // node returned for an anchor

// One node or anchor position.
struct TAG {
  char *filename;  // the buffer's fullpath or one of its subfiles; borrowed
  char *nodename;  // owned
  long nodestart;  // offset of the separator (of the anchor) in that file
  long nodelen;    // -1 while unknown, 0 for an anchor
};

// One loaded document file.
struct FILE_BUFFER {
  char *filename;  // the name asked for; owned
  char *fullpath;  // where it was found; owned
  struct stat finfo;
  char *contents;  // NUL-terminated at filesize; owned; NULL once released
  size_t filesize;
  char **subfiles;  // full paths of a split document's subfiles; owned
  TAG **tags;       // NULL-terminated, in file order; owned
  int tags_slots;
  int flags;
  // The round of file checks in which it was last compared with the disk.
  unsigned long checked_round;
};

// One node as handed out; everything in it is borrowed from its file buffer.
struct NODE {
  char *filename;  // full path of the file whose text holds the node
  char *parent;    // main file of a split document, else NULL
  char *nodename;
  char *contents;  // first byte after the separator
  long nodelen;
  unsigned long display_pos;
  long body_start;
  int flags;
};

// One line of an indirect table while it is read.
struct SUBFILE {
  char *filename;
  long first_byte;
};

FILE_BUFFER *make_file_buffer();
void build_tags_and_nodes(FILE_BUFFER *file_buffer);
void free_file_buffer_tags(FILE_BUFFER *file_buffer);
// Drops the name index of a file buffer's tags; whatever frees the tags
// calls it, since a new table may come to lie at the same address.
void forget_tag_index(const FILE_BUFFER *file_buffer);
void free_info_tag(TAG *tag);
long get_node_length(SEARCH_BINDING *binding);
void node_set_body_start(NODE *node);

// What tells two nodes apart across the fresh records each fetch hands out:
// their document (the main file of a split one) and their name.
std::string node_key(const NODE *node);

// A tag table's positions count the text before markup expansion; this
// moves a tag read from a table into the coordinates of the expanded text
// of the file that holds it (tag->filename, which must have been read),
// and with it every other such tag of that file. Tags made by scanning,
// and tags already moved, are left alone.
void info_tag_expand_position(TAG *tag);

// The cache of loaded files and node lookup by name (files.cpp).

// Every loaded file buffer, NULL-terminated, in load order; buffers leave
// it only when their file changed on disk.
extern FILE_BUFFER **info_loaded_files;
extern int info_loaded_files_slots;

// Set by info_get_node when the document itself could not be found or
// read: the file name, ": " and the system's error text; else NULL.
extern char *info_recent_file_error;

// --strict-node-location: node positions of a tag table are taken as they
// stand, never searched for; set by the options.
extern int strict_node_location_p;

NODE *info_get_node(const char *filename, const char *nodename, int flag);
NODE *info_get_node_of_file_buffer(const char *nodename, FILE_BUFFER *file_buffer);
FILE_BUFFER *info_find_file(const char *filename);
FILE_BUFFER *info_find_file_internal(const char *filename, int get_tags);
FILE_BUFFER *info_load_file_internal(const char *filename, int get_tags);
// Loads the file at FULLPATH as the document FILENAME and keeps it, so that
// later requests for FILENAME find it; null, with filesys_error_number set,
// when it cannot be read.
FILE_BUFFER *info_load_file_as(const char *filename, const char *fullpath);
void remember_info_file(FILE_BUFFER *file_buffer);
void forget_info_file(const char *filename);
// Begins a new round of file checks: each loaded file is compared with the
// disk at most once per round. The session begins one before every command
// it runs; a batch run is a single round.
void info_begin_file_checks();
void info_reload_file_buffer_contents(FILE_BUFFER *fb);
NODE *info_node_of_file_buffer_tags(FILE_BUFFER *file_buffer, const char *nodename);
NODE *find_node_of_anchor(FILE_BUFFER *file_buffer, TAG *tag);
char *adjust_nodestart(NODE *node, int min, int max);
// Frees a node record handed out by the lookup; manual-page nodes own
// their names, every other node borrows all it holds.
void info_free_node(NODE *node);
// A new record that holds what node holds, owning what node owns.
NODE *info_copy_node(const NODE *node);

// Replacing a buffer's text or tags keeps the old ones for the rest of the
// run, so that nodes already handed out never dangle.
void file_buffer_retire_text(FILE_BUFFER *fb);
void file_buffer_rebuild_tags(FILE_BUFFER *fb);

// The merged dir node (dir.cpp): the buffer of DIRNAME, the first dir file
// on the search path that can be read, with the menus of the further ones
// merged in once; null when no dir file could be read.
FILE_BUFFER *maybe_build_dir_node(const char *dirname);
int new_dir_file_p(struct stat *test);
void add_menu_to_file_buffer(const char *contents, size_t size, FILE_BUFFER *fb);
void insert_text_into_fb_at_binding(FILE_BUFFER *fb, SEARCH_BINDING *binding, const char *text,
                                    int textlen);

#endif
