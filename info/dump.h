// Batch output: nodes written as plain text to a file or standard output,
// and the print-node command.
#ifndef SCRIVEL_INFO_DUMP_H
#define SCRIVEL_INFO_DUMP_H

#include <cstdio>

struct NODE;
typedef struct window_struct WINDOW;

// Each returns 0 when everything asked for could be written, 1 when the
// output could not be created or a write failed (already reported).
int dump_nodes_to_file(const char *filename, char **nodenames, const char *output_filename,
                       int dump_subnodes);
int dump_node_to_file(NODE *node, const char *output_filename, int dump_subnodes);
// False once a write to STREAM failed.
bool dump_node_to_stream(const char *filename, const char *nodename, FILE *stream,
                         int dump_subnodes);
void initialize_dumping();

void print_node(NODE *node);

#endif
