# With DEL as the interrupt character, DEL reaches the driver as a key and
# raises no SIGINT, and ^C is an ordinary key; the echo area names each.
. "$SRCDIR/tests/screen/screenlib.sh"

screen_start 80 24 bash -c 'stty intr ^? && exec "$0" "$1"' \
  "$BINDIR/screen-driver" "$SRCDIR/tests/fixtures/screen/sample.txt"
screen_wait_for "Screen driver ready."
screen_settle
screen_keys BSpace
screen_wait_for "Unbound key 127"
screen_keys C-c
screen_wait_for "Unbound key 3"
screen_alive || screen_fail "a key ended the driver"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
