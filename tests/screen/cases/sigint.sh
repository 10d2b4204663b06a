# ^C: the driver is killed by SIGINT with the terminal modes it found put
# back (stty -g unchanged) and the normal screen restored; ^\ and SIGUSR1
# with their default actions end it the same way.
. "$SRCDIR/tests/screen/screenlib.sh"

screen_start 80 24 "$BINDIR/screen-driver" "$SRCDIR/tests/fixtures/screen/sample.txt"
screen_wait_for "Screen driver ready."
screen_settle
screen_keys n
screen_wait_for "lines -- 1%--"
screen_keys C-c
status=$(screen_wait_exit)
[ "$status" = 130 ] || screen_fail "status $status, not death by SIGINT"
screen_modes_unchanged || screen_fail "the terminal modes changed"
screen_settle
_screen_has "Line 02 of the sample text." && screen_fail "the reader's screen is still shown"

# ^\ acts the same way with SIGQUIT (no core file is left behind).
screen_new
screen_start 80 24 bash -c 'ulimit -c 0; exec "$0" "$1"' \
  "$BINDIR/screen-driver" "$SRCDIR/tests/fixtures/screen/sample.txt"
screen_wait_for "Screen driver ready."
screen_settle
screen_keys 'C-\'
status=$(screen_wait_exit)
[ "$status" = 131 ] || screen_fail "status $status, not death by SIGQUIT"
screen_modes_unchanged || screen_fail "the terminal modes changed after SIGQUIT"
screen_settle
_screen_has "Line 01 of the sample text." && screen_fail "the reader's screen is still shown"

screen_new
screen_start 80 24 "$BINDIR/screen-driver" "$SRCDIR/tests/fixtures/screen/sample.txt"
screen_wait_for "Screen driver ready."
screen_settle
kill -USR1 "$(screen_pid)"
status=$(screen_wait_exit)
[ "$status" = 138 ] || screen_fail "status $status, not death by SIGUSR1"
screen_modes_unchanged || screen_fail "the terminal modes changed after SIGUSR1"
screen_settle
_screen_has "Line 01 of the sample text." && screen_fail "the reader's screen is still shown"
exit 0
