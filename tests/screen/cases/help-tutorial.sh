# The shipped tutorial: H shows "Help" in a window of 24 lines or more and
# "Help-Small-Screen" in a smaller one (a screen of 24 rows leaves the
# window 22), and the tour's exercises work as its nodes say.
. "$SRCDIR/tests/screen/sessionlib.sh"

tutorial_start() {
  TUTORIAL_ROWS=$1
  shift
  mkdir -p "$SCREEN_DIR/home"
  screen_start 80 "$TUTORIAL_ROWS" env KEYMINT=/nonexistent INFOPATH="$SRCDIR/doc" \
    HOME="$SCREEN_DIR/home" "$BINDIR/info" "$@"
}

# The node the mode line of the only window names, when it shows info.info.
tutorial_node() {
  screen_row $((TUTORIAL_ROWS - 2)) | sed -n 's/^-----Info: (info\.info)\([^,]*\), .*/\1/p'
}
_tutorial_shows() { [ "$(tutorial_node)" = "$1" ]; }
tutorial_expect() { _screen_poll "the node $1" _tutorial_shows "$1"; }

for rows in 26 24 20; do
  screen_new
  tutorial_start "$rows" scrivel
  screen_wait_for "-----Info: (scrivel.info)Top, "
  screen_keys H
  if [ "$rows" -ge 26 ]; then
    tutorial_expect Help
    screen_wait_for "1 Getting started"
    ! screen_capture | grep -qF "on a small screen" || screen_fail "the small-screen text"
  else
    tutorial_expect Help-Small-Screen
    screen_wait_for "1 Getting started on a small screen"
  fi
  screen_keys q
  [ "$(screen_wait_exit)" = 0 ] || screen_fail "status after q"
done

# The exercises of the tour do what its text says (the walk with SPC is
# help-tour's).
screen_new
tutorial_start 26 info
tutorial_expect Top
screen_keys g
screen_keys -l "Help-Menus"
screen_keys Enter
tutorial_expect Help-Menus
screen_keys t
tutorial_expect Top
screen_keys 2
tutorial_expect Help-Small-Screen
screen_keys l l
tutorial_expect Help-Menus
screen_keys n
tutorial_expect Help-Xref
screen_keys Tab Enter
tutorial_expect Help-Screen
screen_keys l
tutorial_expect Help-Xref
screen_keys n n
tutorial_expect Help-Search
screen_keys e s
screen_keys -l "leaves"
screen_keys Enter
tutorial_expect Help-Quit
screen_keys l
tutorial_expect Help-Search
screen_keys n i
screen_keys -l "scrolling"
screen_keys Enter
tutorial_expect Help-Scroll

# The echo-area node's example of a count, and C-g on a typed answer.
screen_keys g
screen_keys -l "Echo Area"
screen_keys Enter
tutorial_expect "Echo Area"
screen_wait_for "'C-u 4 C-n' moves the cursor four lines"
screen_keys b
screen_settle
before=$(screen_cursor)
screen_keys C-u 4 C-n
screen_settle
[ "$(screen_cursor)" = "${before% *} $((${before#* } + 4))" ] ||
  screen_fail "C-u 4 C-n moved the cursor from $before to $(screen_cursor)"
screen_keys g
screen_keys -l "abc"
screen_keys C-g
screen_settle
screen_expect_row $((TUTORIAL_ROWS - 1)) "Goto node:"
screen_keys C-g
screen_settle
screen_expect_row $((TUTORIAL_ROWS - 1)) "Quit"
screen_keys q
[ "$(screen_wait_exit)" = 0 ] || screen_fail "status after q"
exit 0
