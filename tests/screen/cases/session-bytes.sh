# A row drawn over a longer one leaves nothing of it behind, whatever the
# terminal makes of the bytes it was sent: in the C locale the bytes of a
# curly quote go out partly raw and partly in octal, in the text and in a
# mode line, and the screen drawn step by step must equal the one a full
# redraw (C-l) draws, in both locales, also for rows drawn to their last
# column.
. "$SRCDIR/tests/screen/sessionlib.sh"
doc=$SRCDIR/tests/fixtures/screen/bytes.info
locales=C
locale -a 2>/dev/null | grep -qix 'c.utf-\?8' && locales="C C.UTF-8"

for loc in $locales; do
  screen_new
  screen_start 80 24 env LC_ALL="$loc" HOME="$SCREEN_DIR" INFOPATH="$SRCDIR/tests/fixtures/screen" \
    "$BINDIR/info" -f "$doc"
  session_expect_node Top bytes.info
  screen_expect_row 5 "A row of twenty-six bytes."
  screen_keys n
  # The node's name holds the quotes too, so its mode line is drawn over
  # Top's with the same bytes.
  case $loc in
  C)
    screen_wait_for '(bytes.info)Quotes \200\231x\200\231, '
    screen_row 5 | grep -qF 'quoted \200\231x\200\231' || screen_fail "$loc: the quotes are not in octal"
    ;;
  *)
    screen_wait_for "(bytes.info)Quotes ’x’, "
    screen_expect_row 5 "quoted ’x’"
    ;;
  esac
  session_same_after_redraw "$loc: Top, then Quotes"
  screen_keys p
  session_expect_node Top bytes.info
  session_same_after_redraw "$loc: back to Top"
  screen_keys q
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "$loc: status $status after q"
done
exit 0
