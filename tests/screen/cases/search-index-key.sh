# The index-search message names the key of next-index-match; a key text
# holding "%" shows as it is and does not upset the rest of the message.
. "$SRCDIR/tests/fixtures/search/searchlib.sh"

printf '#info\n%% next-index-match\n' >"$SCREEN_DIR/percent.src"
"$BINDIR/keymint" --output "$SCREEN_DIR/percent.key" "$SCREEN_DIR/percent.src" ||
  screen_fail "keymint could not compile the binding"
SESSION_HOME=$SCREEN_DIR/home
mkdir -p "$SESSION_HOME"
screen_start 80 24 env KEYMINT="$SCREEN_DIR/percent.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SESSION_HOME" "$BINDIR/info" search
search_node Top
screen_keys i foo Enter
search_node Intro
session_expect_echo "Found \`foo' in Index. (\`%' tries to find next.)"
screen_keys %
search_node Second
session_expect_echo "Found \`foo <1>' in Index. (\`%' tries to find next.)"
search_quit
exit 0
