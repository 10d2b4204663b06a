# The window a question was asked from can be deleted once the answer is
# in; the abort key, bound among the text keys by a key file and typed
# while the echo area still holds that answer, finds no window to go back
# to, and the session goes on.
. "$SRCDIR/tests/screen/sessionlib.sh"

cat >"$SCREEN_DIR/abort.keymint" <<'KEYS'
#info
z echo-area-abort
KEYS
"$BINDIR/keymint" -o "$SCREEN_DIR/abort.key" "$SCREEN_DIR/abort.keymint" ||
  screen_fail "keymint failed"

screen_start 80 24 env KEYMINT="$SCREEN_DIR/abort.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR" "$BINDIR/info" walk
session_expect_node Top
screen_keys C-x 2
_two_windows() { screen_row 11 | grep -qF -- "-----Info: (walk.info)Top, "; }
_screen_poll "a second window" _two_windows
screen_keys g
screen_wait_for "Goto node:"
screen_keys -l One
screen_keys Enter
_first_shows_one() { screen_row 11 | grep -qF -- "-----Info: (walk.info)One, "; }
_screen_poll "One in the first window" _first_shows_one
screen_keys C-x 0
session_expect_node Top
screen_keys z
session_key n One
screen_keys g
screen_wait_for "Goto node:"
screen_keys -l Two
session_key Enter Two
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
