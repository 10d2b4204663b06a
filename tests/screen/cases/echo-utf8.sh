# In a UTF-8 locale a character typed in the echo area is inserted whole,
# C-q quotes one whole character, and a search for the typed text finds it;
# in a text window the same bytes keep their meaning as keys.
. "$SRCDIR/tests/screen/sessionlib.sh"
locale -a 2>/dev/null | grep -qix 'c.utf-\?8' || {
  echo "no C.UTF-8 locale; skipping" >&2
  exit 77
}

screen_start 80 24 env LC_ALL=C.UTF-8 INFOPATH="$SESSION_FIXTURES" HOME="$SCREEN_DIR" \
  "$BINDIR/info" --file=narrow --node=Wide
session_expect_node Wide narrow.info
screen_keys -l 'é'
session_expect_echo "Unknown command (M-))."
screen_keys s
screen_wait_for "Regexp search"
screen_keys -l 'é'
screen_keys C-q
screen_keys -l '漢'
session_expect_echo "Regexp search []: é漢"
[ "$(screen_cursor)" = "21 23" ] || screen_fail "the cursor is at $(screen_cursor)"
screen_keys C-a C-k
screen_keys -l 'café'
session_expect_echo "Regexp search []: café"
screen_keys Enter
_found() { [ "$(screen_cursor)" = "14 2" ] || [ "$(screen_cursor)" = "18 2" ]; }
_screen_poll "the match of café" _found
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
