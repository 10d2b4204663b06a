# In a UTF-8 locale a character typed in the echo area is inserted whole,
# C-q quotes one whole character, and a search for the typed text finds it;
# in a text window the same bytes keep their meaning as keys.  Motion,
# deletion and transposition move over whole characters, a letter with the
# marks after it as one, leaving no part of one behind, and a full redraw
# shows the line the editing showed.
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

pid=$(screen_pid)

# expect_line TEXT: the prompt reads TEXT, and still does after a redraw.
expect_line() {
  screen_expect_row 23 "Regexp search [café]:${1:+ $1}"
  kill -WINCH "$pid"
  screen_settle
  screen_expect_row 23 "Regexp search [café]:${1:+ $1}"
}

screen_keys s
screen_wait_for "Regexp search"
screen_keys -l '索'
expect_line '索'
screen_keys BSpace
expect_line ''
screen_keys -l 'a中b'
screen_keys C-b C-b C-d
expect_line 'ab'
screen_keys C-e
screen_keys -l '文'
screen_keys C-t
expect_line 'a文b'
screen_keys C-a C-f C-t
expect_line '文ab'
screen_keys C-a C-d
expect_line 'ab'
screen_keys C-e
screen_keys -l '한'
expect_line 'ab한'
screen_keys C-b C-t C-t
expect_line 'ab한'
# A letter and the mark after it (e and U+0301) are one step.
screen_keys C-a C-k
screen_keys -l $'xe\xcc\x81y'
expect_line $'xe\xcc\x81y'
screen_keys C-b C-b
_on_the_e() { [ "$(screen_cursor)" = "23 23" ]; }
_screen_poll "the cursor on the e" _on_the_e
screen_keys C-d
expect_line 'xy'
screen_keys -l $'e\xcc\x81'
screen_keys BSpace
expect_line 'xy'
screen_keys C-g C-g
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
