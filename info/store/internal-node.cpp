#include "store/internal-node.h"

// Internal nodes share this one empty file name; it is never freed.
static char internal_filename[] = "";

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
