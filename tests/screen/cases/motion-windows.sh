# Window commands: split, move between windows, scroll the other one, grow,
# tile, keep one, delete, the refusals, and the regular-expression switch.
. "$SRCDIR/tests/screen/motionlib.sh"

modeline() { echo "-----Info: (motion.info)$1, "; }
expect_modeline() {
  local row=$1 node=$2
  _has_modeline() { screen_row "$row" | grep -qF -- "$(modeline "$node")"; }
  _screen_poll "the mode line of $node on row $row" _has_modeline
}

motion_start
screen_keys C-x 2
expect_modeline 11 Top
expect_modeline 22 Top
screen_expect_row 12 "File: motion.info,  Node: Top,  Next: Long,  Up: (dir)"
motion_expect_cursor 0 0
screen_keys C-x o
motion_expect_cursor 0 12
screen_keys 1
expect_modeline 22 Long
expect_modeline 11 Top
# A count of 3 in two windows goes 1, 2, 1, 2: from the second to the first.
screen_keys Escape 3 C-x o
motion_expect_cursor 0 0
screen_keys Escape C-v
screen_wait_for "Line 008 of the long node."
screen_expect_row 12 "Line 008 of the long node."
expect_modeline 11 Top
motion_expect_cursor 0 0

# The first window grows by three rows, then both share the rows again.
screen_keys Escape 3 C-x '^'
expect_modeline 14 Top
expect_modeline 22 Long
screen_keys C-x t
expect_modeline 10 Top
expect_modeline 22 Long

# Keeping one window leaves the active one with all the rows.
screen_keys C-x 1
expect_modeline 22 Top
screen_expect_row 10 "* Short::       A few lines of words."
screen_expect_row 11 "* Chapter::     A node with a section."
screen_keys C-x 0
session_expect_echo "Cannot delete the last window."
screen_keys C-x o
session_expect_echo "Only one window."
screen_keys Escape C-v
session_expect_echo "Only one window."

# Splitting until the window is too small, then deleting with x and C-x 0.
screen_keys C-x 2
expect_modeline 11 Top
screen_keys C-x 2
expect_modeline 6 Top
screen_keys C-x 2
expect_modeline 3 Top
screen_keys C-x 2
session_expect_echo "Resulting window would be too small."
screen_keys x
expect_modeline 6 Top
screen_keys C-x 0
expect_modeline 11 Top
screen_keys C-x o 2
expect_modeline 22 Short
screen_keys C-x 0
expect_modeline 22 Top
screen_row 11 | grep -qF -- "-----Info:" && screen_fail "a mode line is left on row 11"

# Keeping the middle one of three windows: its text stays where it stood
# and the rest of the screen fills in around it.
screen_keys 1 C-x 2 C-x 2
expect_modeline 6 Long
expect_modeline 11 Long
expect_modeline 22 Long
screen_keys C-x o C-v
screen_wait_for "Line 005 of the long node."
screen_expect_row 7 "Line 002 of the long node."
motion_expect_cursor 0 7
screen_keys C-x 1
expect_modeline 22 Long
screen_expect_row 0 "File: motion.info,  Node: Long,  Next: Short,  Prev: Top,  Up: Top"
screen_expect_row 2 "Line 002 of the long node."
screen_expect_row 21 "Line 021 of the long node."
motion_expect_cursor 0 2

# Long lines are truncated, then wrapped again.
motion_key t 4 1 Deep
screen_expect_row 6 'A line long enough to wrap: word01 word02 word03 word04 word05 word06 word07 wo\'
screen_expect_row 7 "rd08 word09 word10 word11 word12 word13 word14 word15 end."
screen_keys C-x w
screen_wait_for 'word07 wo$'
screen_expect_row 7 ""
screen_keys C-x w
screen_wait_for "rd08 word09"
screen_expect_row 6 'A line long enough to wrap: word01 word02 word03 word04 word05 word06 word07 wo\'

screen_keys R
session_expect_echo "Using literal strings for searches."
screen_keys R
session_expect_echo "Using regular expressions for searches."
motion_quit
exit 0
