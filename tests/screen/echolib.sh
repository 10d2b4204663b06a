# Shared by the echo-area screen cases: the echo driver over the fruit menu
# at 80x24, and a poll on its echo area.
. "$SRCDIR/tests/screen/screenlib.sh"

# Polls until the echo area reads exactly TEXT.
echo_expect() { screen_expect_row 23 "$1"; }

echo_start() {
  screen_start 80 24 env HOME="$SCREEN_DIR" KEYMINT=/nonexistent \
    "$BINDIR/echo-driver" "$SRCDIR/tests/fixtures/echo/fruit.info"
  screen_wait_for "Welcome to Info"
}
