# set-screen-height: an answer, an empty answer, a count that asks nothing,
# and the heights refused.
. "$SRCDIR/tests/screen/helplib.sh"

help_start 24
screen_keys M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_echo "Set screen height to (24):"
screen_keys -l "20"
screen_keys Enter
help_expect_modeline 18 "(guide.info)Top"
screen_expect_row 0 "File: guide.info,  Node: Top,  Next: Second,  Up: (dir)"
screen_expect_row 22 ""

# An empty answer keeps the height and draws the screen again.
screen_keys M-x
screen_keys -l "set-screen-height"
screen_keys Enter
screen_expect_row 19 "Set screen height to (20):"
screen_keys Enter
screen_expect_row 19 ""
help_expect_modeline 18 "(guide.info)Top"
screen_expect_row 0 "File: guide.info,  Node: Top,  Next: Second,  Up: (dir)"

# A count is the height; nothing is asked.
screen_keys C-u 2 4 M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_modeline 22 "(guide.info)Top"
help_expect_echo ""

screen_keys M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_echo "Set screen height to (24):"
screen_keys -l "99999999999"
screen_keys Enter
help_expect_echo "Cannot use a screen height of 2147483647 lines."
screen_keys M-- 3 M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_echo "Cannot use a screen height of -3 lines."
help_expect_modeline 22 "(guide.info)Top"

# An aborted question changes nothing; the first C-g empties the answer.
screen_keys M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_echo "Set screen height to (24):"
screen_keys -l "12"
screen_keys C-g
help_expect_echo "Set screen height to (24):"
screen_keys C-g
help_expect_echo "Quit"
help_expect_modeline 22 "(guide.info)Top"
help_quit
exit 0
