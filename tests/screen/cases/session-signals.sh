# SIGTERM and SIGHUP, as kill, timeout and a closed connection send them,
# restore the terminal before they end the session by the same signal: the
# modes are those found (stty -g unchanged), the alternate screen and the
# keypad mode are off and the cursor is on the last row.
. "$SRCDIR/tests/screen/sessionlib.sh"

for sig in TERM HUP; do
  screen_new
  session_start walk
  session_expect_node Top
  [ "$(screen_pane_flag alternate_on)" = 1 ] || screen_fail "the session is not on the alternate screen"
  [ "$(screen_pane_flag keypad_cursor_flag)" = 1 ] || screen_fail "the session has no keypad mode"
  kill -"$sig" "$(screen_pid)"
  status=$(screen_wait_exit)
  want=$((128 + $(kill -l "$sig")))
  [ "$status" = "$want" ] || screen_fail "status $status after SIG$sig, not $want"
  screen_modes_unchanged || screen_fail "the terminal modes changed after SIG$sig"
  [ "$(screen_pane_flag alternate_on)" = 0 ] || screen_fail "the alternate screen is still on after SIG$sig"
  [ "$(screen_pane_flag keypad_cursor_flag)" = 0 ] || screen_fail "keypad mode is still on after SIG$sig"
done

# On a terminal without an alternate screen the cursor is left at the start
# of the cleared last row.
screen_new
printf 'noalt|screen without an alternate screen,\n\tsmcup@, rmcup@, use=screen,\n' \
  >"$SCREEN_DIR/noalt.ti"
tic -o "$SCREEN_DIR/terminfo" "$SCREEN_DIR/noalt.ti" || screen_fail "tic failed"
screen_start 80 24 env TERMINFO="$SCREEN_DIR/terminfo" TERM=noalt \
  INFOPATH="$SESSION_FIXTURES" HOME="$SCREEN_DIR" "$BINDIR/info" walk
session_expect_node Top
kill -TERM "$(screen_pid)"
status=$(screen_wait_exit)
[ "$status" = 143 ] || screen_fail "status $status after SIGTERM without an alternate screen"
screen_modes_unchanged || screen_fail "the terminal modes changed without an alternate screen"
[ "$(screen_cursor)" = "0 23" ] || screen_fail "the cursor is at $(screen_cursor), not on the last row"
screen_expect_row 23 ""
exit 0
