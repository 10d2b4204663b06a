

#include "store/nodes.h"

#include <cstdlib>
#include <cstring>

#include "store/scan.h"
#include "xalloc.h"

FILE_BUFFER *
make_file_buffer()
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

long
get_node_length(SEARCH_BINDING *binding)
{
  if (binding->start >= binding->end)
    return 0;
  // A form feed ends a node only before the next separator, so it is
  // looked for within that stretch alone.
  const char *text = binding->buffer + binding->start;
  size_t room = binding->end - binding->start;
  const char *sep = static_cast<const char *>(memchr(text, '\x1f', room));
  size_t len = sep ? sep - text : room;
  const char *ff = static_cast<const char *>(memchr(text, '\f', len));
  return ff ? ff - text : static_cast<long>(len);
}

void
node_set_body_start(NODE *node)
{
  const char *s = node->contents;
  long n = skip_node_separator(s);
  long i = n;
  while (s[i] && s[i] != '\n')
    i++;
  // A header line without a newline (the very end of a text) stops at the NUL.
  long body = s[i] ? i + 1 : i;
  if (s[i] && s[body] == '\n')
    body++;
  node->body_start = body;
}

std::string
node_key(const NODE *node)
{
  const char *file = node->parent ? node->parent : node->filename;
  return std::string(file ? file : "") + '\0' + (node->nodename ? node->nodename : "");
}
