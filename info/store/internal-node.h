// Nodes the reader makes itself, which belong to no file.
#ifndef SCRIVEL_INFO_STORE_INTERNAL_NODE_H
#define SCRIVEL_INFO_STORE_INTERNAL_NODE_H

#include "store/nodes.h"

int internal_info_node_p(NODE *node);
// Names NODE and marks it internal; its file name is the one shared empty
// name, which callers may compare by pointer and must never free.
NODE *name_internal_node(NODE *node, char *name);

#endif
