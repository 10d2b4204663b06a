# --index-search that finds nothing ends with its message on standard error
# and draws nothing before the session's screen exists: not even the notice
# of the compressed subfile that holds the index.
. "$SRCDIR/tests/screen/screenlib.sh"

manual=$SRCDIR/tests/fixtures/batch/manual
cp "$manual/manual.info" "$manual/manual.info-1" "$SCREEN_DIR/"
gzip -c "$manual/manual.info-2" >"$SCREEN_DIR/manual.info-2.gz"
# The command waits on a pipe until every byte of the pane is recorded.
mkfifo "$SCREEN_DIR/go"
screen_start 80 24 sh -c 'read x <"$0"; exec "$@"' "$SCREEN_DIR/go" \
  env INFOPATH="$SCREEN_DIR" HOME="$SCREEN_DIR" "$BINDIR/info" --index-search=nosuch -f manual
_screen_tmux pipe-pane -o -t test "cat >'$SCREEN_DIR/out'"
echo >"$SCREEN_DIR/go"
status=$(screen_wait_exit)
[ "$status" = 1 ] || screen_fail "status $status"
_recorded() { grep -qF "no index entries found for \`nosuch'" "$SCREEN_DIR/out"; }
_screen_poll "the message in the pane's output" _recorded
grep -qF "manual.info-2.gz" "$SCREEN_DIR/out" &&
  screen_fail "the notice was drawn: $(cat -v "$SCREEN_DIR/out")"
[ "$(tr -d '\r\n' <"$SCREEN_DIR/out")" = "no index entries found for \`nosuch'" ] ||
  screen_fail "more than the message was written: $(cat -v "$SCREEN_DIR/out")"
screen_modes_unchanged || screen_fail "the terminal modes changed"
exit 0
