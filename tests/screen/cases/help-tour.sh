# The tutorial's two paths, walked with SPC alone: at 80x26 from Top
# through "Help", at 80x24 from "Help-Small-Screen". Every node of a path
# fits its window with room to spare, so one SPC goes straight on to the
# next node; only the index, the last node, is longer and scrolls. No press
# may leave the window empty.
. "$SRCDIR/tests/screen/screenlib.sh"

tour_start() {
  TOUR_ROWS=$1
  shift
  screen_new
  mkdir -p "$SCREEN_DIR/home"
  screen_start 80 "$TOUR_ROWS" env KEYMINT=/nonexistent INFOPATH="$SRCDIR/doc" \
    HOME="$SCREEN_DIR/home" "$BINDIR/info" "$@"
}

# The node the mode line names, and where the window is in it.
tour_modeline() { screen_row $((TOUR_ROWS - 2)); }
tour_node() { tour_modeline | sed -n 's/^-----Info: (info\.info)\([^,]*\), .*/\1/p'; }
_tour_shows() { [ "$(tour_node)" = "$1" ]; }

# Fails unless some row of the window holds text.
tour_window_not_empty() {
  screen_capture | head -n $((TOUR_ROWS - 2)) | grep -q '[^ ]' ||
    screen_fail "SPC left the window of $(tour_node) empty"
}

# SPC from each node of the list but the last must show the next one at
# its top, all of it; the last node is then scrolled to its end, each press
# showing more of it.
tour_walk() {
  local node before
  _screen_poll "the node $1" _tour_shows "$1"
  before=$1
  shift
  for node in "$@"; do
    tour_modeline | grep -q -- "--All-" || screen_fail "$before does not fit the window"
    screen_keys Space
    screen_settle
    [ "$(tour_node)" = "$node" ] || screen_fail "SPC went from $before to $(tour_node), not to $node"
    screen_expect_row 0 "$(sed -n "/^File: info.info, Node: $node,/p" "$SRCDIR/doc/info.info")"
    tour_window_not_empty
    before=$node
  done
  local presses=0
  while ! tour_modeline | grep -q -e "--Bot-" -e "--All-"; do
    presses=$((presses + 1))
    [ "$presses" -le 3 ] || screen_fail "SPC does not reach the end of $before"
    screen_keys Space
    screen_settle
    [ "$(tour_node)" = "$before" ] || screen_fail "SPC left $before for $(tour_node)"
    tour_window_not_empty
  done
}

tail=(Help-Screen Help-Scroll Help-Move Help-Menus Help-Xref Help-Back Help-Search
  Help-Index Help-Quit Expert Windows "Echo Area" Completion "Key Files" Variables Index)

tour_start 26 info
tour_walk Top Help "${tail[@]}"
screen_keys q
[ "$(screen_wait_exit)" = 0 ] || screen_fail "status after q"

tour_start 24 info Help-Small-Screen
tour_walk Help-Small-Screen "${tail[@]}"
screen_keys q
[ "$(screen_wait_exit)" = 0 ] || screen_fail "status after q"
exit 0
