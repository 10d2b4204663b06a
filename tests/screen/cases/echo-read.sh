# The line reader as a user meets it: typing, moving and editing in the
# echo area, accepting, aborting, and a note after the line.
. "$SRCDIR/tests/screen/echolib.sh"

echo_start

# Typing and accepting.
screen_keys g
echo_expect "Line:"
screen_keys -l "hello world"
echo_expect "Line: hello world"
screen_keys Enter
echo_expect "Answer: [hello world]"

# A killed word comes back with the yank, in front of the rest.
screen_keys g
screen_keys -l "one two"
screen_keys M-b C-k C-a
screen_keys -l "zero "
echo_expect "Line: zero one"
# The cursor stands at point, after the inserted text.
_cursor_at() { [ "$(_screen_tmux display-message -p -t test '#{cursor_x},#{cursor_y}')" = "$1" ]; }
_screen_poll "the cursor at 11,23" _cursor_at 11,23
screen_keys C-e C-y
echo_expect "Line: zero one two"
screen_keys C-t Enter
echo_expect "Answer: [zero one tow]"

# An empty answer is accepted as empty.
screen_keys g Enter
echo_expect "Answer: []"

# C-g first empties the answer, then gives up the question.
screen_keys g
screen_keys -l "abc"
echo_expect "Line: abc"
screen_keys C-g
echo_expect "Line:"
screen_keys C-g
echo_expect "Quit"

# Yanking with nothing killed notes it after the line; the answer stays.
# (The kill ring lasts for the session, so this needs a fresh one.)
screen_new
echo_start
screen_keys g
screen_keys -l "kept"
screen_keys C-y
echo_expect "Line: kept [Kill ring is empty]"
echo_expect "Line: kept"
screen_keys Enter
echo_expect "Answer: [kept]"

screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
