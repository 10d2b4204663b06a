# set-screen-height: an answer, an empty answer, a count that asks nothing,
# and the heights refused.  The windows use the rows set, never more than
# the terminal has, and the echo area stays on the terminal's last row.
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

# An empty answer keeps the height and draws the screen again; the rows
# under the windows stay empty.
screen_keys M-x
screen_keys -l "set-screen-height"
screen_keys Enter
help_expect_echo "Set screen height to (20):"
for row in 19 20 21 22; do screen_expect_row $row ""; done
screen_keys Enter
help_expect_echo ""
help_expect_modeline 18 "(guide.info)Top"
screen_expect_row 0 "File: guide.info,  Node: Top,  Next: Second,  Up: (dir)"
screen_keys C-x 2
help_expect_modeline 9 "(guide.info)Top"
help_expect_modeline 18 "(guide.info)Top"
session_same_after_redraw "20 rows, two windows"
screen_keys C-x 1
screen_expect_row 9 ""

# A count is the height; nothing is asked.  One past the terminal's rows
# keeps the windows and the echo area on them.
for count in "3 0" "2 4"; do
  screen_keys C-u $count M-x
  screen_keys -l "set-screen-height"
  screen_keys Enter
  help_expect_modeline 22 "(guide.info)Top"
  help_expect_echo ""
  session_same_after_redraw "a count of $count"
  screen_keys M-x
  help_expect_echo "M-x"
  help_expect_modeline 22 "(guide.info)Top"
  screen_keys C-g
  help_expect_echo "Quit"
done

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
