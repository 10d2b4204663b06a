# --dribble records exactly the keys handed out; --restore replays them with
# nothing drawn until the file ends, its reports on standard error, and then
# the keyboard takes over.
. "$SRCDIR/tests/screen/sessionlib.sh"
keys=$(mktemp "${TMPDIR:-/tmp}/dribble.XXXXXX")
trap 'rm -f "$keys" "$keys.err"; screen_stop' EXIT

session_start --dribble="$keys" walk
session_expect_node Top
session_key n One
session_key n Two
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
[ "$(od -An -c "$keys" | tr -s ' ')" = " n n q" ] ||
  screen_fail "dribble file: $(od -An -c "$keys")"

# Replaying n n q runs the whole session without drawing a node.
screen_new
session_start --restore="$keys" walk
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after the replay"
screen_capture | grep -q 'walk' && screen_fail "a node was drawn during the replay"

# A replay that ends hands over to the keyboard with the screen drawn; its
# report went to standard error.
printf 'nz' >"$keys"
screen_new
screen_start 80 24 sh -c 'exec "$@" 2>"$0"' "$keys.err" env INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR" "$BINDIR/info" --restore="$keys" walk
session_expect_node One
screen_capture | grep -q 'Unknown command' && screen_fail "the replay's report was drawn"
# A signal during the first read from the keyboard is no end of input.
screen_resize 90 24
screen_wait_for "(walk.info)One, 6 lines --All$(printf -- '-%.0s' $(seq 50))"
screen_alive || screen_fail "a resize after the replay ended the session"
session_key n Two
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
[ "$(cat "$keys.err")" = "info: Unknown command (z)." ] ||
  screen_fail "standard error: $(cat "$keys.err")"
# Keys typed during a replay wait on the terminal; the drawing at the end of
# the file gathers them, and they are the next keys, before any read.
printf 'n' >"$keys"
screen_new
go=$SCREEN_DIR/go
screen_start 80 24 sh -c 'until [ -e "$0" ]; do sleep 0.05; done; exec "$@"' "$go" \
  env INFOPATH="$SESSION_FIXTURES" HOME="$SCREEN_DIR" "$BINDIR/info" --restore="$keys" walk
screen_keys p
touch "$go"
session_expect_node Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
