#include "store/util.h"

#include <cstring>

// Internal nodes share this one empty file name; it is never freed.
static char internal_filename[] = "";

char *
filename_non_directory(char *name)
{
  char *slash = strrchr(name, '/');
  return slash ? slash + 1 : name;
}

const char *
filename_non_directory(const char *name)
{
  const char *slash = strrchr(name, '/');
  return slash ? slash + 1 : name;
}

int
internal_info_node_p(NODE *node)
{
  return node && (node->flags & NF_INTERNAL);
}

NODE *
name_internal_node(NODE *node, char *name)
{
  if (!node)
    return nullptr;
  node->filename = internal_filename;
  node->parent = nullptr;
  node->nodename = name;
  node->flags |= NF_INTERNAL;
  return node;
}
