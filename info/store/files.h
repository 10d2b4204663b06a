// The cache of loaded document files and node lookup by name.
#ifndef SCRIVEL_INFO_STORE_FILES_H
#define SCRIVEL_INFO_STORE_FILES_H

struct FILE_BUFFER;
struct NODE;

// Every loaded file buffer, NULL-terminated, in load order; buffers leave
// it only when their file changed on disk.
extern FILE_BUFFER **info_loaded_files;

// Set by info_get_node when the document itself could not be found or
// read: the file name, ": " and the system's error text; else NULL.
extern char *info_recent_file_error;

// --strict-node-location: node positions of a tag table are taken as they
// stand, never searched for; set by the options.
extern int strict_node_location_p;

NODE *info_get_node(const char *filename, const char *nodename, int flag);
NODE *info_get_node_of_file_buffer(const char *nodename, FILE_BUFFER *file_buffer);
FILE_BUFFER *info_find_file(const char *filename);
// Loads the file at FULLPATH as the document FILENAME and keeps it, so that
// later requests for FILENAME find it; null, with filesys_error_number set,
// when it cannot be read.
FILE_BUFFER *info_load_file_as(const char *filename, const char *fullpath);
void forget_info_file(const char *filename);
// Begins a new round of file checks: each loaded file is compared with the
// disk at most once per round. The session begins one before every command
// it runs; a batch run is a single round.
void info_begin_file_checks();
void info_reload_file_buffer_contents(FILE_BUFFER *fb);
// Frees a node record handed out by the lookup; manual-page nodes own
// their names, every other node borrows all it holds.
void info_free_node(NODE *node);
// A new record that holds what node holds, owning what node owns.
NODE *info_copy_node(const NODE *node);

// Drops the name index of a file buffer's tags; whatever frees the tags
// calls it, since a new table may come to lie at the same address.
void forget_tag_index(const FILE_BUFFER *file_buffer);

// Replacing a buffer's text or tags keeps the old ones for the rest of the
// run, so that nodes already handed out never dangle.
void file_buffer_retire_text(FILE_BUFFER *fb);
void file_buffer_rebuild_tags(FILE_BUFFER *fb);

#endif
