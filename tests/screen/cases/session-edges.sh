# Pointer and menu edge cases: "Previous:" for a missing "Prev:", a pointer
# naming only a document, a menu item with a line number, a double-colon
# item naming a document, and a return through the history.
. "$SRCDIR/tests/screen/sessionlib.sh"

session_start -f edges
session_expect_node Top edges.info
# The item carries "(line 7)": point is six lines below the node's start.
screen_keys 2
session_expect_node Second edges.info
screen_settle
[ "$(screen_cursor)" = "0 6" ] || screen_fail "cursor at $(screen_cursor) after the line-7 item"
# "Next: (walk)" names a document only: its Top node.
session_key n Top
# Back through the history: the node has the point it was left with.
screen_keys l
session_expect_node Second edges.info
screen_settle
[ "$(screen_cursor)" = "0 6" ] || screen_fail "cursor at $(screen_cursor) after the return"
screen_keys p
session_expect_node Top edges.info
# "walk::" is no node of this file, so the label is taken as a document.
session_key 3 Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
