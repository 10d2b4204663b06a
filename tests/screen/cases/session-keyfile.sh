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
# A session reports a key file it refuses and starts with the built-in
# bindings: one too small to be valid, and a FIFO, which is never waited on.
for kind in small fifo; do
  screen_new
  bad=$SCREEN_DIR/bad.key
  if [ "$kind" = small ]; then
    printf 'KEYMINT' >"$bad"
    want="info: Ignoring invalid keymint file \`$bad' - too small"
  else
    mkfifo "$bad"
    want="info: $bad: not a regular file"
  fi
  screen_start 80 24 sh -c 'exec "$@" 2>"$0"' "$SCREEN_DIR/err" env KEYMINT="$bad" \
    INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
  session_expect_node Top
  screen_keys q
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "status $status after q with the $kind key file"
  [ "$(cat "$SCREEN_DIR/err")" = "$want" ] ||
    screen_fail "the $kind key file was not reported: $(cat "$SCREEN_DIR/err")"
done
exit 0
