# A terminal that cannot run the session is refused before anything is
# sent to it: the message, status 1, the modes and the screen untouched.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

for type in dumb no-such-terminal unset; do
  screen_new
  if [ "$type" = unset ]; then
    screen_start 80 24 env -u TERM "$BINDIR/screen-driver" "$sample"
    type=dumb
  else
    screen_start 80 24 env TERM=$type "$BINDIR/screen-driver" "$sample"
  fi
  status=$(screen_wait_exit)
  [ "$status" = 1 ] || screen_fail "status $status for $type"
  screen_modes_unchanged || screen_fail "the terminal modes changed for $type"
  screen_settle
  screen_expect_row 0 "info: Terminal type \`$type' is not smart enough to run Info."
  [ -z "$(screen_capture | sed 1d | tr -d ' \n')" ] || screen_fail "more than the message shown"
done

# Nothing at all goes to the terminal's output stream.
TERM=dumb "$BINDIR/screen-driver" "$sample" >"$SCREEN_DIR/out" 2>"$SCREEN_DIR/err" </dev/null
[ $? = 1 ] || screen_fail "status without a terminal"
[ -s "$SCREEN_DIR/out" ] && screen_fail "output sent to a dumb terminal"
grep -qx "info: Terminal type \`dumb' is not smart enough to run Info." "$SCREEN_DIR/err" ||
  screen_fail "message: $(cat "$SCREEN_DIR/err")"
exit 0
