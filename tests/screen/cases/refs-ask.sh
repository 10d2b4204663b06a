# The commands that ask: m and f with their defaults and completion, g
# over the loaded files, G along a menu path, O for the invocation node,
# C-x k, C-x C-f, C-x C-b, and l down to the last node.
. "$SRCDIR/tests/screen/sessionlib.sh"
SESSION_FIXTURES=$SRCDIR/tests/fixtures/refs

session_start refs
session_expect_node Top refs.info
# No default on the first line; completion fills in the label.
screen_keys m
session_expect_echo "Menu item:"
screen_keys B e Tab
session_expect_echo "Menu item: Beta"
screen_keys Enter
session_expect_node Beta refs.info
screen_keys l
session_expect_node Top refs.info

# On an item's line the item is the default, and an empty answer takes it.
screen_keys Down Down Down Down Down Down Down Down Down Down Down Down m
session_expect_echo "Menu item (Gamma):"
screen_keys Enter
session_expect_node Gamma refs.info
screen_keys l
session_expect_node Top refs.info

# The nearest cross reference is the default; an unknown label is refused
# before the read ends, and C-g gives up.
screen_keys Up Up Up Up Up Up Up f
session_expect_echo "Follow xref (Beta):"
screen_keys C-g
session_expect_echo "Quit"
screen_keys f t h e Tab
session_expect_echo "Follow xref (Beta): the third one"
screen_keys Enter
session_expect_node Gamma refs.info
screen_row 5 | grep -q "the third one" || screen_fail "no label text on row 5"
[ "$(screen_cursor)" = "17 5" ] || screen_fail "point is not on the label text"

# goto-node offers this file's nodes bare and other files' with their name.
screen_keys g Tab Tab
screen_wait_for "(dir)Top"
screen_keys C-g C-g
session_expect_echo "Quit"
screen_keys g A l p Tab Enter
session_expect_node Alpha refs.info
screen_keys g "(dir)*" Enter
session_expect_node '*' dir

# G follows a path from the dir node; one that leads nowhere keeps the node.
screen_keys G "frob, nowhere" Enter
session_expect_echo "No menu item \`nowhere' in node \`(frob.info)Top'."
session_expect_node '*' dir
screen_keys G "frob, over" Enter
session_expect_node Overview frob.info
screen_keys O
session_expect_echo "Find Invocation node of [frob]:"
screen_keys Enter
session_expect_node "Invoking frob" frob.info

# C-x k with an empty answer kills the current node: back to Overview.
screen_keys C-x k
session_expect_echo "Kill node (Invoking frob):"
screen_keys Enter
session_expect_node Overview frob.info
# A node that only the other window shows is offered but not killed.
screen_keys C-x 2 n C-x o
screen_wait_for "(frob.info)Invoking frob"
screen_keys C-x k I n v Tab Enter
session_expect_echo "Cannot kill node \`Invoking frob'"
screen_keys C-x 1
session_expect_node Overview frob.info

# C-x C-f shows a plain file whole; a missing one is reported.
screen_keys C-x C-f "$SESSION_FIXTURES/plain.txt" Enter
session_expect_node '*' plain.txt
screen_expect_row 1 "of three lines"
screen_keys C-x C-f nosuchfile Enter
screen_wait_for "nosuchfile"
screen_row 23 | grep -q "nosuchfile" || screen_fail "no error for the missing file"

# C-x C-b lists the nodes of the window left after C-x 1 in a new lower
# window, with the line count and size of each.
screen_keys C-x C-b
screen_wait_for "Here is the menu of nodes you have recently visited."
screen_wait_for "* (plain.txt)*::"
screen_capture | grep -q '^\* (plain.txt)\*:: *4 *48 */' ||
  screen_fail "no line for plain.txt"
[ "$(screen_capture | grep -c '(frob.info)Overview::')" = 1 ] || screen_fail "Overview not listed once"
screen_capture | grep -qF -- "-----Info: (plain.txt)*, 3 lines" || screen_fail "the upper window changed"
screen_row 22 | grep -qF -- "Info: *Node Menu*," || screen_fail "the menu is not in the lower window"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

# l goes back until only one node is left.
screen_new
session_start refs
session_expect_node Top refs.info
screen_keys n
session_expect_node Alpha refs.info
screen_keys l
session_expect_node Top refs.info
screen_keys l
session_expect_echo "Cannot kill the last node"
session_expect_node Top refs.info
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
