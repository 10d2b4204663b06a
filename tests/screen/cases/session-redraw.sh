# Sessions the soak (tests/soak/soak.py --replay --reduce) brought down to a
# few steps after which a full redraw, the signal a resize sends, at the
# same size changed the screen: the screen drawn step by step was not the
# state of the windows.  Each row: the document, the key table ("vi" for
# --vi-keys), the size, a text to wait for once the steps are sent ("-" for
# none), then the steps, each the bytes in hex sent at once or a resize to
# COLSxROWS, the screen settled after it.  The redraw must leave the screen
# as it was.
. "$SRCDIR/tests/screen/screenlib.sh"

_drawn() { screen_capture | grep -q '[^ ]'; }

while read -r doc table size wait steps; do
  screen_new
  [ "$table" = vi ] && vi=--vi-keys || vi=
  screen_start "${size%x*}" "${size#*x}" env LC_ALL=C.UTF-8 HOME="$SCREEN_DIR" \
    INFOPATH="$SRCDIR/doc:$SRCDIR/tests/fixtures/soak" "$BINDIR/info" $vi -f "$SRCDIR/$doc"
  _screen_poll "the first screen" _drawn
  screen_settle
  for step in $steps; do
    case $step in
    *x*) screen_resize "${step%x*}" "${step#*x}" ;;
    *) screen_keys -H $(echo "$step" | sed 's/../& /g') ;;
    esac
    screen_settle
  done
  [ "$wait" = - ] || screen_wait_for "$wait"
  screen_settle
  drawn=$(screen_capture -e)
  kill -WINCH "$(screen_pid)"
  screen_settle
  [ "$(screen_capture -e)" = "$drawn" ] || {
    echo "drawn step by step:" >&2
    echo "$drawn" >&2
    screen_fail "$doc $size $steps: the redraw changed the screen"
  }
done <<'ROWS'
doc/scrivel.info - 97x54 ESC- 20 741b
doc/scrivel.info vi 3x8 ES 0d 541b
tests/fixtures/soak/wide.info vi 109x33 ESC- b9 661b
tests/fixtures/store/split.info - 80x24 - 1b78 e7b4a2 1x7 02
ROWS
exit 0
