// Following pointers and references from one node to another.
#include "pointers.h"

#include "info-utils.h"
#include "nodes.h"
#include "xalloc.h"

#include <cstring>
#include <string>

char *
node_printed_rep(NODE *node)
{
  if (!node->filename)
    return node->nodename;
  // A node "Buffers" in subfile "/info/tools-1" with parent "/info/tools" gives "(tools)Buffers".
  std::string rep = "(";
  rep += filename_non_directory(node->parent ? node->parent : node->filename);
  rep += ")";
  if (node->nodename)
    rep += node->nodename;
  return xstrdup(rep.c_str());
}
