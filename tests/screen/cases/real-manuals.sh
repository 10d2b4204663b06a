# Manuals as they are written: "(line N)" targets count logical lines past
# a wrapped one, "$" matches only at a line's end in a backward search, the
# previous reference is found on the last line of the node entered
# backwards, only items below "* Menu:" are menu items, menu-digit without
# a digit takes the first item; node names with periods are typed whole;
# without a dir file no page of "dir" or "top" is formatted, and a manual
# page asked for in any letter case is formatted once.
. "$SRCDIR/tests/screen/sessionlib.sh"
SESSION_FIXTURES=$SRCDIR/tests/fixtures/names

cursor_is() {
  [ "$(screen_cursor)" = "$1" ]
}
expect_cursor() {
  _screen_poll "the cursor at $1" cursor_is "$1"
}

session_start -f lines
session_expect_node Top lines.info
# A line beginning "* " above the menu is no item to offer.
screen_keys C-n C-n C-n
expect_cursor "0 3"
screen_keys m
session_expect_echo "Menu item:"
screen_keys C-g
session_expect_echo "Quit"
# On an item's line the item is offered; its "(line 5)" lands on the fifth
# line of the node, below a line that takes two rows.
screen_keys C-n C-n C-n C-n
expect_cursor "0 7"
screen_keys m
session_expect_echo "Menu item (Lines):"
screen_keys Enter
session_expect_node Lines lines.info
expect_cursor "0 5"
screen_expect_row 5 "The fifth line, the target."
# The digit key and menu-digit run by name land on the same line.
screen_keys l
session_expect_node Top lines.info
screen_keys 1
session_expect_node Lines lines.info
expect_cursor "0 5"
screen_keys l
session_expect_node Top lines.info
screen_keys M-x
screen_wait_for "M-x"
screen_keys menu-digit Enter
session_expect_node Lines lines.info
expect_cursor "0 5"

# Backward, "suite$" passes over the "suite" that ends the search range in
# mid-line and finds the one that ends a line.
screen_keys s
screen_wait_for "Regexp search"
screen_keys "of four" Enter
expect_cursor "20 7"
screen_keys C-u - s
screen_wait_for "backward"
screen_keys 'suite$' Enter
expect_cursor "20 6"

# From a node without references, M-TAB goes back into the previous node
# and stops on the reference of its last line.
screen_keys n
session_expect_node Plain lines.info
screen_keys Escape Tab
session_expect_node Lines lines.info
expect_cursor "25 9"
screen_keys q
[ "$(screen_wait_exit)" = 0 ] || screen_fail "info did not end with status 0"

screen_new
SESSION_HOME=$SCREEN_DIR/home
mkdir -p "$SESSION_HOME"
log=$SCREEN_DIR/fakeman.log
# --directory rather than INFOPATH, which would bring in an installed
# dir file of the machine.
screen_start 80 24 env HOME="$SESSION_HOME" \
  INFO_MAN_COMMAND="$SRCDIR/tests/fixtures/batch/fakeman" FAKEMAN_LOG="$log" \
  "$BINDIR/info" -d "$SESSION_FIXTURES" -f names
session_expect_node Top names.info
screen_keys g
screen_wait_for "Goto node:"
screen_keys ".Dot node" Enter
session_expect_node ".Dot node" names.info
screen_keys n
session_expect_node "Using Dr. Memory" names.info
screen_keys p
session_expect_node ".Dot node" names.info
screen_keys g
screen_wait_for "Goto node:"
screen_keys "Using Dr. Memory" Enter
session_expect_node "Using Dr. Memory" names.info
# There is no dir file on the path.
screen_keys d
session_expect_echo "No \`dir' file was found on the search path."
session_expect_node "Using Dr. Memory" names.info
for name in '(*MANPAGES*)foo(7)' '(*manpages*)FOO(7)' '(*Manpages*)foo(7)'; do
  screen_keys g
  screen_wait_for "Goto node:"
  screen_keys "$name" Enter
  session_expect_node "foo(7)" "*manpages*"
done
screen_keys t
session_expect_echo "Cannot find node \`Top'."
screen_keys q
[ "$(screen_wait_exit)" = 0 ] || screen_fail "info did not end with status 0"
[ "$(cat "$log")" = "7 foo" ] || screen_fail "the formatter ran for: $(tr '\n' ' ' <"$log")"
