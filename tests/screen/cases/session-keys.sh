# Keys that run no command, the delayed echo of a prefix key, C-g, numeric
# arguments, and the vi-like bindings.
. "$SRCDIR/tests/screen/sessionlib.sh"

session_start walk
session_expect_node Top
screen_keys z
session_expect_echo "Unknown command (z)."
# An upper-case key stands for its lower-case form.
screen_keys n Z
session_expect_node One
session_expect_echo "Unknown command (z)."
# After a pause the prefix typed so far is shown with a dash.
screen_keys C-x
session_expect_echo "C-x-"
screen_keys z
session_expect_echo "Unknown command (C-x z)."
screen_keys C-g
session_expect_echo "Quit"
# A resize during the pause neither ends it nor cancels the echo.
screen_keys C-x
screen_resize 90 24
session_expect_echo "C-x-"
screen_keys C-g
session_expect_echo "Quit"
screen_resize 80 24
screen_wait_for "(walk.info)One, 6 lines --All$(printf -- '-%.0s' $(seq 40))"
# Keys typed ahead of a prefix key, a count or a search run without being
# drawn, but what they did is on the screen before the wait for the rest:
# the node is named by the time the prefix is echoed.  Each row: the keys
# sent at once (joined by '+'), the echo, the node.
while read -r keys echo node; do
  screen_keys ${keys//+/ }
  screen_wait_for "$echo"
  screen_row 22 | grep -qF -- "-----Info: (walk.info)$node, " ||
    screen_fail "$keys: the screen was not drawn before the wait"
  screen_keys C-g
  session_expect_echo "Quit"
done <<'ROWS'
n+C-x C-x- Two
n+Escape ESC- Three
n+C-u C-u- Four
n+Escape+1 1- Five
ROWS
# A search started after a split shows the new window too.
screen_keys t C-x 2 C-s
screen_wait_for "I-search:"
screen_row 12 | grep -qF "File: walk.info,  Node: Top," ||
  screen_fail "the window the split made was not drawn before the search"
screen_keys C-g C-x 1
session_key n One
# Numeric arguments reach the command: the fifth node of the file (Top is
# the first), a typed 1 for the last-node key, a negative one; next-node
# takes no count and moves one node.
session_key C-u 3 n Two
session_key C-u 5 '<' Four
session_key C-u 1 '>' Top
session_key C-u - 1 '<' Nine
# A typed C-u alone multiplies by four: beyond the last node stops there.
session_key t Top
session_key C-u C-u '<' Nine
# ESC and a digit start an argument; arguments far too large to count stop
# growing instead of wrapping round.
session_key Escape 5 '<' Four
session_key C-u 9 9 9 9 9 9 9 9 9 9 9 9 '<' Nine
session_key t Top
session_key $(printf 'C-u %.0s' $(seq 20)) '<' Nine
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

# --vi-keys: n searches, the pointers are on their vi keys.
screen_new
session_start --vi-keys walk
session_expect_node Top
session_key C-x n One
session_key C-x n Two
session_key p One
session_key C-x u Top
screen_keys n
session_expect_echo "No previous search string"
session_expect_node Top
session_key Escape 2 Two
session_key G Nine
session_key g Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q with --vi-keys"
exit 0
