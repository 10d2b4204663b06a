# C-g in an incremental search that scrolled the window away draws the
# window again where the search began, as a full redraw would.
. "$SRCDIR/tests/screen/sessionlib.sh"

screen_start 80 24 env INFOPATH="$SRCDIR/doc" HOME="$SCREEN_DIR" "$BINDIR/info" \
  -f "$SRCDIR/doc/scrivel.info"
session_expect_node Top scrivel.info
screen_keys '?' e
screen_wait_for "--Bot--"
screen_keys C-r F
screen_wait_for "Regexp I-search backward: F"
screen_row 22 | grep -qF -- "--Bot--" && screen_fail "the search did not scroll the help window"
screen_keys C-g
session_expect_echo "Quit"
screen_settle
before=$(screen_capture | head -23)
screen_row 22 | grep -qF -- "--Bot--" || screen_fail "the window was not drawn where the search began"
screen_keys C-l
screen_settle
# The key clears the echo area; the windows above it stay as they were.
[ "$(screen_capture | head -23)" = "$before" ] || screen_fail "a full redraw changed the screen"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
