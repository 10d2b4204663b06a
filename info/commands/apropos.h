// The lists made from the indices of every document: index apropos and
// the virtual index.
#ifndef SCRIVEL_INFO_COMMANDS_APROPOS_H
#define SCRIVEL_INFO_COMMANDS_APROPOS_H

#include <cstddef>

struct FILE_BUFFER;
struct NODE;
struct REFERENCE;
struct text_buffer;

void info_apropos(const char *string);
void format_reference(REFERENCE *ref, const char *filename, struct text_buffer *buf);
FILE_BUFFER *create_virtindex_file_buffer(const char *filename, char *contents, size_t size);
NODE *create_virtindex_node(FILE_BUFFER *fb);

#endif
