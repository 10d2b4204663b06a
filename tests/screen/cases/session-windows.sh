# Two --node options open two tiled windows, each with its node and mode
# line; keys act in the first.
. "$SRCDIR/tests/screen/sessionlib.sh"

session_start --file walk --node Two --node Five
screen_wait_for "Welcome to Info version 5.1."
screen_settle
screen_expect_row 0 "File: walk.info,  Node: Two,  Next: Three,  Prev: One,  Up: Top"
screen_expect_row 10 "-----Info: (walk.info)Two, 6 lines --All$(printf -- '-%.0s' $(seq 40))"
screen_expect_row 11 "File: walk.info,  Node: Five,  Next: Six,  Prev: Four,  Up: Top"
screen_expect_row 22 "-----Info: (walk.info)Five, 6 lines --All$(printf -- '-%.0s' $(seq 39))"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

# A name that gives no node ends the list: one window, the later name untried.
screen_new
session_start --file walk --node Two --node Nowhere --node Five
screen_wait_for "Welcome to Info version 5.1."
session_expect_node Two
screen_capture | grep -q 'Node: Five' && screen_fail "a node after the missing one was opened"

# A resize while the session waits for a key re-fits the window.
screen_resize 100 30
_session_mode_line_at_28() { screen_row 28 | grep -qF -- "-----Info: (walk.info)$1, "; }
_screen_poll "the mode line on row 28" _session_mode_line_at_28 Two
screen_keys n
_screen_poll "the mode line of Three on row 28" _session_mode_line_at_28 Three
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
