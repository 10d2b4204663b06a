# A key file may bind numeric-arg-digit-loop to a key, in the text windows
# and in the echo area: that key starts an argument, and typed within one
# it is dropped, since running it would only start the argument again.
. "$SRCDIR/tests/screen/sessionlib.sh"

printf '%s\n' '#info' '^e numeric-arg-digit-loop' '#echo-area' '^e numeric-arg-digit-loop' \
  >"$SCREEN_DIR/keys.src"
"$BINDIR/keymint" --output "$SCREEN_DIR/keys.key" "$SCREEN_DIR/keys.src" ||
  screen_fail "keymint could not compile the key source"
screen_start 80 24 env KEYMINT="$SCREEN_DIR/keys.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR" "$BINDIR/info" walk
session_expect_node Top
# The count is the node's place in the file, Top the first.
session_key C-e 3 '<' Two
session_key C-e C-e 4 '<' Three
session_key C-u C-e 6 '<' Five
# In a read: the answer's cursor goes back two characters with the count.
session_key t Top
screen_keys m w o
session_expect_echo "Menu item: wo"
screen_keys C-e 2 C-b T
session_expect_echo "Menu item: Two"
session_key Enter Two
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
