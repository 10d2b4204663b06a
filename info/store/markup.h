// In-text markup tags: NUL BS '[' name attributes NUL BS ']'.
#ifndef SCRIVEL_INFO_STORE_MARKUP_H
#define SCRIVEL_INFO_STORE_MARKUP_H

#include <cstddef>

struct text_buffer;

struct tag_handler {
  const char *name;
  size_t len;
  int (*handler)(char *text, struct text_buffer *outbuf);
};

void tags_expand(char **pbuf, size_t *pbuflen);
// The same for the text of the file at pathname, remembering where each
// expanded tag went for tags_expanded_offset.
void tags_expand_file(const char *pathname, char **pbuf, size_t *pbuflen);
const struct tag_handler *find_tag_handler(const char *tag, size_t taglen);
void handle_tag(char *tag);

// Where the text of a file at this offset went after the last
// tags_expand of that file's text (pathname may also be the name that
// the file was found under); the offset as it stands when no tag of that
// file was expanded, and -1 for an offset past that file's text.
long tags_expanded_offset(const char *pathname, long offset);
// Whether any tag of that file was expanded, that is whether
// tags_expanded_offset can move an offset of it at all.
bool tags_expanded_in_file(const char *pathname);

#endif
