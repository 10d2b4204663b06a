# With --raw-escapes, colour sequences in node text reach the terminal; a
# report that quotes a name holding one shows it in printable form, so the
# echo area is never coloured by a document.
. "$SRCDIR/tests/screen/sessionlib.sh"
HOSTILE=$SRCDIR/tests/fixtures/hostile

screen_start 80 24 env HOME="$SCREEN_DIR" "$BINDIR/info" -R -d "$HOSTILE" -f hostile
session_expect_node Top hostile.info
screen_keys m
screen_wait_for "Menu item"
screen_keys R e d Enter
session_expect_echo 'Red^[[31m: No such file or directory'
screen_capture -e | tail -1 | grep -q $'\033\\[31m' &&
  screen_fail "the echo area took the document's colour: $(screen_capture -e | tail -1 | od -c)"

# The index search names the entry it found the same way, and the echo
# area shows an entry's colour sequence as text.
screen_keys i
screen_wait_for "Index entry"
screen_keys r i n g Enter
screen_wait_for 'Found `RING^Gbell'
screen_keys i
screen_wait_for "Index entry"
screen_keys g r e e n Enter
screen_wait_for 'Found `ring ^[[32mGREEN'
screen_capture -e | tail -1 | grep -q $'\033\\[32m' &&
  screen_fail "the echo area took the entry's colour: $(screen_capture -e | tail -1 | od -c)"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
