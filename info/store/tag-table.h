// A file buffer's table of node positions.
#ifndef SCRIVEL_INFO_STORE_TAG_TABLE_H
#define SCRIVEL_INFO_STORE_TAG_TABLE_H

struct FILE_BUFFER;
struct TAG;

// Fills the buffer's tags from its tag table, its indirect table, or by
// scanning the text for nodes.
void build_tags_and_nodes(FILE_BUFFER *file_buffer);
void free_file_buffer_tags(FILE_BUFFER *file_buffer);

// A tag table's positions count the text before markup expansion; this
// moves a tag read from a table into the coordinates of the expanded text
// of the file that holds it (tag->filename, which must have been read),
// and with it every other such tag of that file. Tags made by scanning,
// and tags already moved, are left alone.
void info_tag_expand_position(TAG *tag);

#endif
