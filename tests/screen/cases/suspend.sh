# ^Z under a job-control shell restores the terminal before the driver
# stops; brought back with fg after a resize, it takes the full screen again
# and redraws at the new size, and leaves the modes as it found them.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

# A null HISTFILE keeps the shell from writing a history file anywhere.
screen_start 80 24 env PS1='$ ' HISTFILE= bash --norc --noprofile -i
screen_wait_for '$'
screen_keys "stty -g >$SCREEN_DIR/shell.before; $BINDIR/screen-driver $sample" Enter
screen_wait_for "Screen driver ready."
screen_settle

screen_keys C-z
screen_wait_for "Stopped"
screen_settle
_screen_has "Line 01 of the sample text." && screen_fail "the reader's screen is still shown"

screen_resize 100 30
screen_keys fg Enter
screen_wait_for "-----Info: (sample.txt)Top, 61 lines --Top------"
screen_settle
screen_expect_row 0 "Line 01 of the sample text."
screen_expect_row 28 "-----Info: (sample.txt)Top, 61 lines --Top--$(printf -- '-%.0s' $(seq 56))"

screen_keys q
screen_shell_modes_same $SCREEN_DIR/shell.before || screen_fail "the terminal modes changed"
