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

FILE_BUFFER *make_file_buffer();
long get_node_length(SEARCH_BINDING *binding);
void node_set_body_start(NODE *node);

// What tells two nodes apart across the fresh records each fetch hands out:
// their document (the main file of a split one) and their name.
std::string node_key(const NODE *node);

#endif
