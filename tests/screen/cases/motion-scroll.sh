# Scrolling: page-only screenfuls with C-v and M-v, typed counts, the ends
# of the node with b and e, point's line put on a row with C-l, and DEL into
# the previous node with cursor-movement-scrolls Off.
. "$SRCDIR/tests/screen/motionlib.sh"

motion_start
motion_key 1 Long
screen_keys C-v
screen_wait_for "Line 041 of the long node."
screen_expect_row 0 "Line 020 of the long node."
motion_expect_cursor 0 0
screen_keys Escape v
screen_wait_for "Node: Long"
screen_expect_row 0 "File: motion.info,  Node: Long,  Next: Short,  Prev: Top,  Up: Top"
motion_expect_cursor 0 0
screen_keys Escape 5 C-v
screen_wait_for "Line 026 of the long node."
screen_expect_row 0 "Line 005 of the long node."
# e centres the last line; page-only scrolling stops at the last page.
screen_keys e
screen_wait_for "Line 099 of the long node."
screen_expect_row 0 "Line 089 of the long node."
motion_expect_cursor 26 10
screen_keys C-v
session_expect_echo "You are already at the last page of this node."
session_expect_node Long motion.info
motion_expect_cursor 26 10
# A typed count never leaves the node; b goes back to its start.
screen_keys b
screen_wait_for "Node: Long"
motion_expect_cursor 0 0
screen_keys Escape 2 0 0 Space
screen_wait_for "--Bot--"
screen_expect_row 0 "Line 098 of the long node."
session_expect_node Long motion.info
screen_keys b C-v C-v
screen_wait_for "Line 061 of the long node."
motion_expect_cursor 0 0
screen_keys Escape - 1 C-l
screen_wait_for "Line 019 of the long node."
screen_expect_row 0 "Line 019 of the long node."
motion_expect_cursor 0 21
screen_keys Escape 0 C-l
screen_wait_for "Line 061 of the long node."
screen_expect_row 0 "Line 040 of the long node."
motion_expect_cursor 0 0
screen_keys C-l
screen_settle
screen_expect_row 0 "Line 040 of the long node."
screen_expect_row 22 "-----Info: (motion.info)Long, 100 lines --40%-----------------------------------"
motion_quit

screen_new
motion_start "cursor-movement-scrolls=Off"
motion_key 2 Short
motion_key BSpace Long
screen_expect_row 0 "File: motion.info,  Node: Long,  Next: Short,  Prev: Top,  Up: Top"
motion_expect_cursor 0 0
motion_quit
exit 0
