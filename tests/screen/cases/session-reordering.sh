# In a UTF-8 locale the controls that reorder bidirectional text reach the
# terminal escaped, in the window, the mode line and the echo area alike,
# while other characters beyond ASCII are drawn as they are.
. "$SRCDIR/tests/screen/screenlib.sh"
REORDER=$SRCDIR/tests/fixtures/reorder
rlo='\342\200\256'

no_raw_controls() {
  screen_capture | LC_ALL=C grep -q $'\xe2\x80[\xaa-\xae]\|\xe2\x81[\xa6-\xa9]' &&
    screen_fail "a reordering control reached the terminal: $1"
  return 0
}

screen_start 80 24 env LC_ALL=C.UTF-8 HOME="$SCREEN_DIR" "$BINDIR/info" -d "$REORDER" -f reorder
screen_expect_row 22 "-----Info: (reorder.info)Top, 14 lines --All$(printf -- "-%.0s" $(seq 36))"
screen_expect_row 0 "File: reorder.info,  Node: Top,  Next: Left${rlo}right,  Up: (dir)"
screen_expect_row 5 "Plain café, then an override: abc${rlo}def\\342\\200\\254"
screen_expect_row 6 'and an isolate: \342\201\246ghi\342\201\251.'
screen_expect_row 10 "* Left${rlo}right::   A node whose name turns around."
no_raw_controls "the first node"

screen_keys n
screen_wait_for "(reorder.info)Left${rlo}right, "
no_raw_controls "the mode line"

# The menu item's name as the echo area completes it, then the report that
# quotes it.
screen_keys p m G o Tab
screen_wait_for "Menu item: Gone${rlo}txt"
no_raw_controls "the echo area"
screen_keys Enter
screen_wait_for "Gone${rlo}txt: No such file or directory"
no_raw_controls "the report"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
