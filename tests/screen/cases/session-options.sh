# --show-options opens the session at the invocation node of the program
# the file documents; the welcome line is not shown.
. "$SRCDIR/tests/screen/sessionlib.sh"

session_start --show-options -f opts.info
session_expect_node "Invoking opts" opts.info
screen_settle
screen_expect_row 0 "File: opts.info,  Node: Invoking opts,  Prev: Top,  Up: Top"
screen_expect_row 23 ""
screen_keys u
session_expect_node Top opts.info
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
screen_modes_unchanged || screen_fail "the terminal modes changed"
exit 0
