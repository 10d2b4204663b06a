# The key file named by KEYMINT rebinds keys in a session; batch runs never
# read it.
. "$SRCDIR/tests/screen/sessionlib.sh"
keyfile=$SRCDIR/tests/fixtures/keymint/session.key

screen_start 80 24 env KEYMINT="$keyfile" INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
session_expect_node Top
session_key z One
session_key z Two
session_key Escape p One
session_key Down Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

# A key file too small to be valid is reported by a session, and not even
# opened by batch output.
bad=$SCREEN_DIR/bad.key
printf 'KEYMINT' >"$bad"
out=$(KEYMINT="$bad" INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" --output=- walk 2>&1 >/dev/null)
[ "$out" = "info: Writing node (walk.info)Top...
info: Done." ] || screen_fail "batch output read the key file: $out"
screen_new
bad=$SCREEN_DIR/bad.key
printf 'KEYMINT' >"$bad"
screen_start 80 24 sh -c 'exec "$@" 2>"$0"' "$SCREEN_DIR/err" env KEYMINT="$bad" \
  INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
session_expect_node Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
grep -qF "Ignoring invalid keymint file \`$bad' - too small" "$SCREEN_DIR/err" ||
  screen_fail "the session did not read the key file: $(cat "$SCREEN_DIR/err")"
# A FIFO named as the key file is never opened for waiting: the session
# reports it and starts with the built-in bindings.
screen_new
fifo=$SCREEN_DIR/fifo.key
mkfifo "$fifo"
screen_start 80 24 sh -c 'exec "$@" 2>"$0"' "$SCREEN_DIR/err" env KEYMINT="$fifo" \
  INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
session_expect_node Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
[ "$(cat "$SCREEN_DIR/err")" = "info: $fifo: not a regular file" ] ||
  screen_fail "the FIFO key file was not reported: $(cat "$SCREEN_DIR/err")"
exit 0
