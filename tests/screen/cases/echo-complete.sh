# Completion in the echo area over the fixture's menu: completing keys, the
# listing window that the read removes again, notes for answers that are not
# complete, and a question asked from a text window during another one.
. "$SRCDIR/tests/screen/echolib.sh"

echo_start
modeline="-----Info: (fruit.info)Top, 15 lines --All--------------------------------------"

# TAB completes to the common prefix; a second TAB lists the candidates
# in a window split off the one that asked.
screen_keys m
echo_expect "Item:"
screen_keys -l "b"
screen_keys Tab
echo_expect "Item: B"
screen_keys Tab
screen_expect_row 19 "3 completions:"
screen_expect_row 20 "Banana            Blueberry pie     Blueberry tart"
screen_expect_row 22 "-----Info: *Completions*, 3 lines --All-----------------------------------------"
screen_keys -l "lu"
screen_keys Tab
# The common prefix ends in a blank: the cursor stands after it.
echo_expect "Item: Blueberry"
_cursor_at() { [ "$(_screen_tmux display-message -p -t test '#{cursor_x},#{cursor_y}')" = "$1" ]; }
_screen_poll "the cursor at 16,23" _cursor_at 16,23
# The listing goes when the read ends; the accepted prefix is completed.
screen_keys -l "t"
screen_keys Enter
echo_expect "Answer: [Blueberry tart]"
screen_expect_row 22 "$modeline"
screen_expect_row 19 ""

# An answer that matches several items is not accepted, nor one that
# matches none; the note stands after the line and the line stays.
screen_keys m
screen_keys -l "ap"
screen_keys Enter
echo_expect "Item: ap [Not complete]"
echo_expect "Item: ap"
screen_keys -l "z"
screen_keys Enter
echo_expect "Item: apz [No completions]"
echo_expect "Item: apz"
screen_keys BSpace
screen_keys -l "ple"
screen_keys Enter
echo_expect "Answer: [Apple]"

# Where any answer goes, a blank is inserted and the answer kept.
screen_keys f
screen_keys -l "ch"
screen_keys Space Enter
echo_expect "Answer: [ch ]"

# "?" lists; a second "?" in a row is inserted.
screen_keys f
screen_keys -l "c"
screen_keys '?'
screen_expect_row 19 "1 completion:"
screen_keys '?'
echo_expect "Any: c?"
screen_keys Enter
echo_expect "Answer: [c?]"
screen_expect_row 22 "$modeline"

# A question from the text window during a read; the outer line returns.
screen_keys g
screen_keys -l "outer"
screen_keys C-x o
screen_keys g
echo_expect "Line:"
screen_keys -l "inner"
screen_keys Enter
echo_expect "Line: outer"
screen_keys C-x o
screen_keys -l "!"
echo_expect "Line: outer!"
screen_keys Enter
echo_expect "Answer: [outer!]"

screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
