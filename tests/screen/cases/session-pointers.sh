# Next, Prev, Up, Top, dir, the menu digits, the last item, the first and
# last nodes of the file: the mode line names the node after each key.
. "$SRCDIR/tests/screen/sessionlib.sh"

session_start walk
session_expect_node Top
session_key n One
session_key n Two
session_key p One
session_key u Top
for digit in 1 2 3 4 5 6 7 8 9; do
  names=(One Two Three Four Five Six Seven Eight Nine)
  session_key "$digit" "${names[digit - 1]}"
  session_key t Top
done
session_key 0 Nine
screen_keys n
session_expect_echo "No \`Next' pointer for this node."
session_expect_node Nine
session_key '<' Top
session_key '>' Nine
session_key p Eight
screen_keys d
session_expect_node Top dir
screen_expect_row 0 "File: dir,      Node: Top       This is the top of the INFO tree"
screen_keys u
session_expect_echo "No \`Up' pointer for this node."
session_key 1 Top
screen_keys 1
session_expect_node One
screen_keys 1
session_expect_echo "No menu in this node."
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
