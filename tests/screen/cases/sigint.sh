# ^C: the driver is killed by SIGINT with the terminal modes it found put
# back (stty -g unchanged) and the normal screen restored.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

cat >"$SCREEN_DIR/run" <<RUN
stty -g >"$SCREEN_DIR/before"
echo "BEFORE THE DRIVER"
trap 'echo caught' INT
"$BINDIR/screen-driver" "$sample"
echo "status=\$?"
stty -g >"$SCREEN_DIR/after"
cmp -s "$SCREEN_DIR/before" "$SCREEN_DIR/after" && echo MODES-SAME || echo MODES-DIFFER
exec cat >/dev/null
RUN
screen_start 80 24 bash "$SCREEN_DIR/run"
screen_wait_for "Screen driver ready."
screen_settle
screen_keys n
screen_wait_for "lines -- 1%--"
screen_keys C-c
screen_wait_for "MODES-"
screen_wait_for "status=130"
screen_wait_for "MODES-SAME"
screen_wait_for "BEFORE THE DRIVER"
_screen_has "Line 02 of the sample text." && screen_fail "the reader's screen is still shown"
exit 0
