# Commands of the text windows that a key file binds in the echo area run
# during a read without breaking it: keep-one-window leaves the last window
# of the chain, a node shown from the echo area goes to the window the read
# answers to (also the list of index-apropos), and a search over the echo
# area's line ends within the line.
. "$SRCDIR/tests/screen/sessionlib.sh"

printf '%s\n' '#echo-area' '^e keep-one-window' '^t dir-node' '^r search' >"$SCREEN_DIR/keys.src"
"$BINDIR/keymint" --output "$SCREEN_DIR/keys.key" "$SCREEN_DIR/keys.src" ||
  screen_fail "keymint could not compile the key source"
screen_start 80 24 env KEYMINT="$SCREEN_DIR/keys.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR" "$BINDIR/info" walk
session_expect_node Top
screen_keys C-x 2 m
session_expect_echo "Menu item:"
screen_keys C-e
session_expect_node Top
screen_capture | grep -c -- '-----Info: ' | grep -qx 1 || screen_fail "more than one window is left"
screen_keys O n e
session_expect_echo "Menu item: One"
screen_keys C-t
session_expect_node Top dir
screen_keys C-r
screen_wait_for "Regexp search"
screen_keys z z z Enter
session_expect_echo "Menu item: One"
screen_keys C-g C-g
session_expect_echo "Quit"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

screen_new
printf '%s\n' '#echo-area' '^a index-apropos' >"$SCREEN_DIR/keys.src"
"$BINDIR/keymint" --output "$SCREEN_DIR/keys.key" "$SCREEN_DIR/keys.src" ||
  screen_fail "keymint could not compile the key source"
screen_start 80 24 env KEYMINT="$SCREEN_DIR/keys.key" INFOPATH="$SRCDIR/tests/fixtures/search" \
  HOME="$SCREEN_DIR" "$BINDIR/info" search
session_expect_node Top search.info
screen_keys m
screen_wait_for "Menu item:"
screen_keys C-a
screen_wait_for "Index apropos:"
screen_keys b a r Enter
screen_wait_for "*Apropos*"
screen_wait_for "* bar [search]:"
# The list's window is the active one; q there ends the read and the session.
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after the apropos list"
exit 0
