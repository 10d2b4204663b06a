# The incremental search: the point follows each key, DEL backs up, a
# failing string rings once and C-g backs up to the last place found, RET
# accepts, the search key again repeats or takes the last accepted string,
# the other key reverses, C-g puts the window back where it began, C-q takes
# a control character, and a bound key ends the search and then runs.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start search Intro
search_node Intro
screen_keys C-s
session_expect_echo "Regexp I-search:"
screen_keys f
search_cursor 5 6
screen_keys o
search_cursor 6 6
screen_keys o
search_cursor 7 6
session_expect_echo "Regexp I-search: foo"
screen_keys BSpace
search_cursor 6 6
session_expect_echo "Regexp I-search: fo"
screen_keys z z
session_expect_echo "Failing Regexp I-search: fozz"
search_cursor 6 6
screen_keys C-g
session_expect_echo "Regexp I-search: fo"
search_cursor 6 6
screen_keys Enter
screen_wait_for "-----Info: (search.info)Intro"
screen_expect_row 23 ""

# With an empty string the search key takes the last accepted one; any case.
screen_keys C-s C-s
search_cursor 13 9
session_expect_echo "Regexp I-search: fo"
screen_expect_row 9 "---------- FOOTNOTES ----------"
# Reversed, the match start is the place.
screen_keys C-r
search_cursor 4 6
session_expect_echo "Regexp I-search backward: fo"
# Backward past Top the search wraps to the last node.
screen_keys C-r
search_node Index
search_cursor 3 10
# C-g while not failing: back to where the search began, and "Quit".
screen_keys C-g
search_node Intro
search_cursor 6 6
session_expect_echo "Quit"

# C-q takes a control character literally; the prompt names it.
screen_keys C-s C-q C-a C-q Tab
session_expect_echo "Failing Regexp I-search: C-a\\t"
screen_keys Escape
screen_settle
screen_expect_row 23 ""

# Literal strings: the longer string still matching moves one byte on.
screen_keys R C-s l i t
session_expect_echo "I-search: lit"
search_cursor 3 7
# A bound key that is no letter (C-n, next-line) ends the search and runs.
screen_keys C-n
search_cursor 0 8
screen_expect_row 23 ""
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
