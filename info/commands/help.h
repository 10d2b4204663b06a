// The help window and the commands that answer questions about the reader
// itself.
#ifndef SCRIVEL_INFO_COMMANDS_HELP_H
#define SCRIVEL_INFO_COMMANDS_HELP_H

#include "screen/window.h"

// The help node last built, null before the first request; set by
// create_internal_info_help_node.  The history that shows it owns it, so it
// is for showing it once, never kept.
extern NODE *internal_info_help_node;

void create_internal_info_help_node(int help_is_only_window_p);

#endif
