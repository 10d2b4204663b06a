# A terminal that cannot run the session is refused before anything is
# sent to it: the message, status 1, the modes and the screen untouched.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

cat >"$SCREEN_DIR/run" <<RUN
stty -g >"$SCREEN_DIR/before"
echo "FIRST ROW"
for type in dumb no-such-terminal; do
  TERM=\$type "$BINDIR/screen-driver" "$sample" >"$SCREEN_DIR/out.\$type"
  echo "status=\$?"
done
(unset TERM; "$BINDIR/screen-driver" "$sample")
echo "status=\$?"
stty -g >"$SCREEN_DIR/after"
cmp -s "$SCREEN_DIR/before" "$SCREEN_DIR/after" && echo MODES-SAME || echo MODES-DIFFER
exec cat >/dev/null
RUN
screen_start 80 24 bash "$SCREEN_DIR/run"
screen_wait_for "MODES-"
screen_settle
screen_expect_row 0 "FIRST ROW"
screen_expect_row 1 "info: Terminal type \`dumb' is not smart enough to run Info."
screen_expect_row 2 "status=1"
screen_expect_row 3 "info: Terminal type \`no-such-terminal' is not smart enough to run Info."
screen_expect_row 4 "status=1"
screen_expect_row 5 "info: Terminal type \`dumb' is not smart enough to run Info."
screen_expect_row 6 "status=1"
screen_expect_row 7 "MODES-SAME"
for type in dumb no-such-terminal; do
  [ -s "$SCREEN_DIR/out.$type" ] && screen_fail "output sent to a $type terminal"
done
exit 0
