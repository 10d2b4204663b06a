# Walking the node structure: SPC and DEL page across nodes in reading
# order, "]" and "[" walk whatever scroll-behaviour says, a climb that finds
# no way on comes back, and the settings of scroll-behaviour and
# scroll-last-node change where the walk goes.
. "$SRCDIR/tests/screen/motionlib.sh"

motion_start
motion_key Space Long
screen_expect_row 0 "File: motion.info,  Node: Long,  Next: Short,  Prev: Top,  Up: Top"
screen_keys Space Space Space Space
screen_wait_for "Line 081 of the long node."
screen_expect_row 0 "Line 080 of the long node."
screen_keys Space
screen_wait_for "--Bot--"
screen_expect_row 0 "Line 098 of the long node."
screen_expect_row 2 ""
motion_key Space Short
# Back from the top of Short: the previous node's end, point on the first row.
motion_key BSpace Long
screen_wait_for "Line 099 of the long node."
screen_expect_row 0 "Line 089 of the long node."
motion_expect_cursor 0 0

# Reading order: into a menu, along Next, up and on past the parent whose
# Next is its own first item.
motion_key t Top
motion_key ']' Long
motion_key ']' Short
motion_key ']' Chapter
motion_key ']' Section
motion_key ']' Appendix
screen_keys ']'
session_expect_echo "No more nodes within this document."
session_expect_node Appendix motion.info
# Backward: Appendix's Prev is entered down to its last menu item; a Prev
# that is also the Up is shown without entering its menu.
motion_key '[' Section
motion_key '[' Chapter
motion_key '[' Short
motion_key '[' Long
motion_key '[' Top
screen_keys '['
session_expect_echo "No \`Prev' or \`Up' for this node within this document."
# A count walks several nodes at once.
motion_key Escape 3 ']' Chapter

# From Deep the climb reaches Top, which has no usable Up: the window comes
# back to Deep where it stood.
motion_key t 4 Appendix
motion_key 1 Deep
screen_keys C-n C-n C-n
motion_expect_cursor 0 3
screen_keys ']'
session_expect_echo "No more nodes within this document."
session_expect_node Deep motion.info
motion_expect_cursor 0 3
motion_quit

# "Page Only" keeps SPC inside the node; "]" still walks.
screen_new
motion_start "scroll-behaviour=Page Only"
screen_keys Space
session_expect_echo "You are already at the last page of this node."
session_expect_node Top motion.info
motion_key ']' Long
motion_quit

# "Next Only" follows Next pointers only, and Prev back.
screen_new
motion_start "scroll-behaviour=Next Only"
motion_key 3 Chapter
motion_key Space Appendix
motion_key BSpace Chapter
motion_key 1 Section
screen_keys Space
session_expect_echo "No \`Next' pointer for this node."
motion_key ']' Appendix
motion_quit

# At the last node "Scroll" goes on into its menu and "Top" starts over.
screen_new
motion_start "scroll-last-node=Scroll"
motion_key 4 Appendix
motion_key Space Deep
motion_quit
screen_new
motion_start "scroll-last-node=Top"
motion_key 4 Appendix
motion_key Space Top
motion_quit
exit 0
