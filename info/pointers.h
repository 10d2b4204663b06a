// Following pointers and references from one node to another.
#ifndef INFO_POINTERS_H
#define INFO_POINTERS_H

struct NODE;

// "(file)node" with the base name of the node's file, in new storage; a
// node without a file name gives its own nodename string, not a copy.
char *node_printed_rep(NODE *node);

#endif
