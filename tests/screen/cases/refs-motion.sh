# TAB and M-TAB move between the references of a node in text order and
# on into the nodes that have some; RET follows the one at point, l goes
# back to where it was.
. "$SRCDIR/tests/screen/sessionlib.sh"
SESSION_FIXTURES=$SRCDIR/tests/fixtures/refs

cursor_is() {
  [ "$(screen_cursor)" = "$1" ]
}
expect_cursor() {
  _screen_poll "the cursor at $1" cursor_is "$1"
}

session_start refs
session_expect_node Top refs.info
# The two cross references, then the three menu items on their asterisks;
# the "* Menu:" line is passed over.
screen_keys Tab
expect_cursor "19 5"
screen_keys Tab
expect_cursor "0 6"
screen_keys Tab
expect_cursor "0 10"
screen_keys Tab
expect_cursor "0 11"
screen_keys Tab
expect_cursor "0 12"
# Past the last reference the motion goes on through Alpha, which has
# none, to the reference of Beta, and back again to Top's last one.
screen_keys Tab
session_expect_node Beta refs.info
expect_cursor "44 5"
screen_keys Escape Tab
session_expect_node Top refs.info
expect_cursor "0 12"
screen_keys Escape Tab
expect_cursor "0 11"
# A numeric argument still moves one reference.
screen_keys C-u 3 Tab
expect_cursor "0 12"

# RET on a menu item follows it; l comes back with point where it was.
screen_keys Enter
session_expect_node Gamma refs.info
screen_keys l
session_expect_node Top refs.info
expect_cursor "0 12"
# RET off a menu line follows the nearest cross reference, and point lands
# on the first mention of its label in the new node.
screen_keys Escape Tab Escape Tab Escape Tab
expect_cursor "0 6"
screen_keys Enter
session_expect_node Gamma refs.info
expect_cursor "17 5"
screen_keys l
session_expect_node Top refs.info
expect_cursor "0 6"

# From a node without references the motion goes on to the next that has one.
screen_keys n
session_expect_node Alpha refs.info
screen_keys Tab
session_expect_node Beta refs.info
expect_cursor "44 5"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
