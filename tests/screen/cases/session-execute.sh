# A command run by name behaves as from its own key: with q and C-x C-c
# unbound by a key file, M-x quit still ends the session.
. "$SRCDIR/tests/screen/sessionlib.sh"

cat >"$SCREEN_DIR/nokeys.keymint" <<'KEYS'
#info
q invalid
^x^c invalid
KEYS
"$BINDIR/keymint" -o "$SCREEN_DIR/nokeys.key" "$SCREEN_DIR/nokeys.keymint" ||
  screen_fail "keymint failed"

screen_start 80 24 env KEYMINT="$SCREEN_DIR/nokeys.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR" "$BINDIR/info" walk
session_expect_node Top
screen_keys q
session_expect_echo "Unknown command (q)."
screen_keys Escape x
session_expect_echo "M-x"
screen_keys quit Enter
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after M-x quit"
exit 0
