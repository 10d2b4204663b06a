# A reader started in the background, or sent there with bg after ^Z,
# stops at its first change of the terminal modes instead of taking the
# terminal from the shell; fg then gives it the full screen.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

# The job's state is read from /proc: what the screen shows of the shell
# depends on when the driver's start strings arrive, not on the job.
driver_stopped() {
  local pid
  pid=$(cat "$SCREEN_DIR/driver.pid" 2>/dev/null) || return 1
  set -- $(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null)
  [ "${1-}" = T ]
}

# set -b reports a job that stops at once, without waiting for a prompt.
screen_start 80 24 env PS1='$ ' HISTFILE= bash --norc --noprofile -i
screen_wait_for '$'
screen_keys "set -b; stty -g >$SCREEN_DIR/shell.before" Enter
screen_keys "$BINDIR/screen-driver $sample & echo \$! >$SCREEN_DIR/driver.pid" Enter
_screen_poll "the background driver to stop" driver_stopped
screen_settle
_screen_has "Screen driver ready." && screen_fail "the background driver drew its screen"
screen_shell_modes_same $SCREEN_DIR/shell.before || screen_fail "the background driver changed the shell's modes"

screen_keys "fg" Enter
screen_wait_for "Screen driver ready."
screen_settle
screen_expect_row 0 "Line 01 of the sample text."

screen_keys C-z
_screen_poll "the driver to stop" driver_stopped
screen_keys "clear; bg; touch $SCREEN_DIR/bg.done" Enter
_screen_poll "the shell to run bg" test -e "$SCREEN_DIR/bg.done"
_screen_poll "the driver to stop in the background" driver_stopped
screen_settle
_screen_has "Line 01 of the sample text." && screen_fail "the driver took the screen after bg"
screen_shell_modes_same $SCREEN_DIR/shell.before || screen_fail "the driver changed the shell's modes after bg"

screen_keys "fg" Enter
screen_wait_for "Line 01 of the sample text."
screen_settle
screen_expect_row 22 "-----Info: (sample.txt)Top, 61 lines --Top--$(printf -- '-%.0s' $(seq 36))"
screen_keys q
screen_shell_modes_same $SCREEN_DIR/shell.before || screen_fail "the terminal modes changed"
