# The listing window goes when the read ends or its calling window changed
# node, and the windows around it show their own text afterwards, whichever
# of them takes its rows.
. "$SRCDIR/tests/screen/echolib.sh"

echo_start
modeline="-----Info: (fruit.info)Top, 15 lines --Top--------------------------------------"
header="File: fruit.info,  Node: Top,  Up: (dir)"

# Two windows; the question is asked from the upper one.
screen_keys C-x 2
screen_expect_row 12 "$header"
screen_keys C-x o
screen_keys C-x o
screen_keys m
screen_expect_row 23 "Item:"
screen_keys '?'
screen_expect_row 7 "6 completions:"
screen_expect_row 11 "-----Info: *Completions*, 4 lines --All-----------------------------------------"
screen_expect_row 12 "$header"

# An abort on the empty answer ends the read and removes the listing.
screen_keys C-g
screen_expect_row 23 "Quit"
screen_expect_row 11 "$modeline"
screen_expect_row 7 "* Menu:"
screen_expect_row 10 "* Apricot::       Orange."
screen_expect_row 12 "$header"
screen_expect_row 14 "Fruit"
screen_expect_row 17 "Questions in the echo area complete over this menu."
screen_expect_row 21 "* Apple::         Red or green."
screen_expect_row 22 "$modeline"

# The window that asked moves to another node during the read; an abort on
# a typed answer then removes the listing, and the window below, which
# takes its rows while the echo area is active, moves up with its text.
screen_keys m
screen_expect_row 23 "Item:"
screen_keys '?'
screen_expect_row 7 "6 completions:"
screen_keys C-x o
screen_keys Tab
screen_keys Enter
screen_expect_row 0 "File: fruit.info,  Node: Apple,  Up: Top"
screen_keys C-x o
screen_keys C-x o
screen_keys C-x o
screen_keys x
screen_expect_row 23 "Item: x"
screen_keys C-g
screen_expect_row 23 "Item:"
screen_expect_row 7 "$header"
screen_expect_row 9 "Fruit"
screen_expect_row 21 "* Cherry::        Dark red."
screen_expect_row 22 "-----Info: (fruit.info)Top, 15 lines --All--------------------------------------"
screen_keys C-g
screen_expect_row 23 "Quit"

screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
