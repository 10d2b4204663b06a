/*
 * Creates zeroed file buffers, measures a node up to its terminator and finds where a node's body
 * starts.
 */
#include "nodes.h"

#include <cstdlib>
#include <cstring>

#include "xalloc.h"

FILE_BUFFER *make_file_buffer()
{
  auto *fb = static_cast<FILE_BUFFER *>(xzalloc(sizeof(FILE_BUFFER)));
  fb->filename = nullptr;
  fb->fullpath = nullptr;
  fb->contents = nullptr;
  fb->subfiles = nullptr;
  fb->tags = nullptr;
  fb->tags_slots = 0;
  fb->flags = 0;
  return fb;
}

// The \x1f or form feed that stops the scan is not counted.
long get_node_length(SEARCH_BINDING *binding)
{
  long i = binding->start;
  while (i < binding->end && binding->buffer[i] != '\x1f' && binding->buffer[i] != '\f')
    i++;
  return i - binding->start;
}

void node_set_body_start(NODE *node)
{
  const char *s = node->contents;
  long n = skip_node_separator(s);
  long i = n;
  while (s[i] && s[i] != '\n')
    i++;
  // A header line without a newline (the very end of a text) stops at the NUL.
  long body = s[i] ? i + 1 : i;
  // One blank line after the header is skipped too: "H\n\nText" with no separator gives 3.
  if (s[i] && s[body] == '\n')
    body++;
  node->body_start = body;
}
