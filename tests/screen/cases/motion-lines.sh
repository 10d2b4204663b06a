# Cursor motion: line moves keep their goal column and walk into the next
# or previous node at an edge; characters, words, line ends and window rows.
. "$SRCDIR/tests/screen/motionlib.sh"

motion_start
motion_key 2 Short
motion_expect_cursor 0 0
screen_keys C-n C-n Escape 2 0 C-f
motion_expect_cursor 20 2
# Through the short line and back the column stays 20.
screen_keys C-n
motion_expect_cursor 4 3
screen_keys C-n
motion_expect_cursor 20 4
screen_keys C-p C-p
motion_expect_cursor 20 2
# Any other command in between starts from the cursor's own column.
screen_keys C-f C-n C-n
motion_expect_cursor 21 4
screen_keys C-a
motion_expect_cursor 0 4
screen_keys C-e
motion_expect_cursor 45 4

# A TAB is passed in one step; words from the TAB and back.
screen_keys C-n C-a C-f
motion_expect_cursor 8 5
# The cursor on a TAB stands on its last column.
screen_keys C-b
motion_expect_cursor 7 5
screen_keys Escape f
motion_expect_cursor 14 5
screen_keys Escape f
motion_expect_cursor 16 5
screen_keys Escape b
motion_expect_cursor 14 5

# Past the node's last line into the next node, and back before its first
# line onto the previous node's last line.
screen_keys e
motion_expect_cursor 29 5
motion_key C-n Chapter
motion_expect_cursor 0 0
motion_key C-p Short
motion_expect_cursor 7 5
screen_keys Escape '<'
motion_expect_cursor 0 0
# The previous node is longer than the window: its last line at the bottom.
motion_key C-p Long
motion_expect_cursor 0 21
screen_expect_row 0 "Line 078 of the long node."
screen_expect_row 21 "Line 099 of the long node."
# A count larger than the node goes on in the next node with what is left.
screen_keys b
motion_expect_cursor 0 0
motion_key Escape 1 0 5 C-n Short
motion_expect_cursor 7 5

# Window rows: the middle without an argument, the last with -1, the first
# with 0.
motion_key p Long
screen_keys Escape r
motion_expect_cursor 0 11
screen_keys Escape - 1 Escape r
motion_expect_cursor 0 21
screen_keys Escape 0 Escape r
motion_expect_cursor 0 0
motion_quit
exit 0
