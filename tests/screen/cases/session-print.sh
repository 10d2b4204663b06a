# print-node, bound through a key file, writes the node of the active window
# where INFO_PRINT_COMMAND says and reports in the echo area.
. "$SRCDIR/tests/screen/sessionlib.sh"
work=$SCREEN_DIR/print
mkdir -p "$work"
printf '#info\nP print-node\n' >"$work/keys.src"
"$BINDIR/keymint" --output "$work/keys" "$work/keys.src" || screen_fail "keymint failed"

screen_start 80 24 env KEYMINT="$work/keys" INFO_PRINT_COMMAND=">$work/printed" \
  INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
session_expect_node Top
session_key n One
screen_keys P
session_expect_echo "Done."
sed -n '/^File: walk.info,  Node: One,/,/^This is node one/p' "$SESSION_FIXTURES/walk.info" >"$work/want"
cmp -s "$work/printed" "$work/want" || screen_fail "printed: $(cat -A "$work/printed")"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
