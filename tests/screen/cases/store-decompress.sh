# A decompressor program's complaints and a damaged compressed document
# are reported in the echo area; nothing is written over the window.
. "$SRCDIR/tests/screen/sessionlib.sh"

docs=$SCREEN_DIR/docs
mkdir -p "$docs" "$SCREEN_DIR/home"
printf '#!/bin/sh\ncat >/dev/null\necho "not yabba data" >&2\nexit 1\n' >"$docs/unyabba"
chmod +x "$docs/unyabba"
echo whatever >"$docs/odd.info.Y"
cp "$SRCDIR/tests/fixtures/store/compressed/truncated.info.gz" "$docs/bad.info.gz"

screen_start 80 24 env PATH="$docs:$PATH" INFOPATH="$docs:$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR/home" "$BINDIR/info" -f walk
session_expect_node Top walk.info
screen_capture -S 0 -E 21 >"$SCREEN_DIR/before"

screen_keys g "(odd)Top" Enter
session_expect_echo "odd: the decompressor failed"
session_expect_node Top walk.info
screen_capture -S 0 -E 21 | cmp -s - "$SCREEN_DIR/before" ||
  screen_fail "the window changed under the complaints"

screen_keys g "(bad)Top" Enter
session_expect_echo "bad: compressed data ends early"
session_expect_node Top walk.info
screen_capture -S 0 -E 21 | cmp -s - "$SCREEN_DIR/before" ||
  screen_fail "the window changed under the read error"
screen_keys q
screen_wait_exit
