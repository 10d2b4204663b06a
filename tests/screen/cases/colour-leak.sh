# A document's colour never leaks: a line that sets a red background and
# never resets it colours only itself, in each window that shows it, after
# C-x 2 and after the full redraw of C-l, and both screens agree.
. "$SRCDIR/tests/screen/sessionlib.sh"

# The rows of the screen, with attributes, that hold a red background.
red_rows() { screen_capture -e | grep -n $'\e\\[[0-9;]*41m' | cut -d: -f1 | tr '\n' ' '; }

session_start colour
session_expect_node Top colour.info
screen_settle
[ "$(red_rows)" = "6 " ] || screen_fail "red rows after the start: $(red_rows)"
_two_mode_lines() { [ "$(screen_capture | grep -c 'Info: (colour.info)Top, 7 lines')" = 2 ]; }
screen_keys C-x 2
_screen_poll "two windows" _two_mode_lines
screen_settle
split=$(screen_capture -e)
[ "$(red_rows)" = "6 18 " ] || screen_fail "red rows after C-x 2: $(red_rows)"
screen_keys C-l
screen_settle
[ "$(red_rows)" = "6 18 " ] || screen_fail "red rows after C-l: $(red_rows)"
[ "$(screen_capture -e)" = "$split" ] || screen_fail "the full redraw differs from the screen it redrew"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
