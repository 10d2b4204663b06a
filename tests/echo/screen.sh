# Shared by the echo-area screen cases: the driver over the fruit menu at
# 80x24, and polls on one row of the screen.
. "$SRCDIR/tests/screen/screenlib.sh"

_row_is() { [ "$(screen_row "$1" | sed 's/ *$//')" = "$2" ]; }
# Polls until row N reads exactly TEXT, trailing blanks aside.
row_expect() { _screen_poll "row $1 to read '$2'" _row_is "$1" "$2"; }
# Polls until the echo area reads exactly TEXT.
echo_expect() { row_expect 23 "$1"; }

echo_start() {
  screen_start 80 24 env HOME="$SCREEN_DIR" KEYMINT=/nonexistent \
    "$BINDIR/echo-driver" "$SRCDIR/tests/fixtures/echo/fruit.info"
  screen_wait_for "Welcome to Info"
}
