// The footnotes window: the footnotes of the node a window shows, in an
// internal node "*Footnotes*" in a window of its own at the bottom.
#ifndef SCRIVEL_INFO_COMMANDS_FOOTNOTES_H
#define SCRIVEL_INFO_COMMANDS_FOOTNOTES_H

#include "screen/window.h"

enum {
  FOOTNOTES_SHOWN = 0,
  FOOTNOTES_NONE = 1,
  FOOTNOTES_NO_ROOM = 2
};

// The footnotes node of node, a new record owning its text; NULL when the
// node has no footnotes.
NODE *make_footnotes_node(NODE *node);

// Shows or refreshes the footnotes window for window's node, or removes it
// when the node has none; one of the FOOTNOTES_* results.
int info_get_or_remove_footnotes(WINDOW *window);

// With "automatic-footnotes" on, keeps the footnotes window in step with
// the node window shows; the entry point installs it as the histories'
// node_shown_notifier.
void footnotes_follow_node(WINDOW *window);

#endif
