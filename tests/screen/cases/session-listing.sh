# The "*Completions*" listing of a read: shown in the calling window itself
# (a small window) it leaves the window's history at the read's end, so that
# going back never brings it back; and a shrink that must drop windows while
# the listing is open keeps the window the read answers to.
. "$SRCDIR/tests/screen/screenlib.sh"

start() {
  screen_new
  screen_start "$1" "$2" env INFOPATH="$SRCDIR/doc" HOME="$SCREEN_DIR" \
    "$BINDIR/info" -f "$SRCDIR/doc/scrivel.info"
  screen_wait_for "-----Info: (scrivel.info)Top"
}

# The listing in a 5-row window, then aborted: the window shows Top again,
# and going back finds no other node in its history.
start 80 7
screen_keys m '?'
screen_wait_for "completions:"
screen_keys C-g C-g
screen_wait_for "-----Info: (scrivel.info)Top"
screen_keys l
screen_wait_for "Cannot kill the last node"
screen_keys l
screen_settle
screen_capture | grep -qF "Cannot kill node" && screen_fail "the history still held the listing"

# The listing, then an answer: back from the node chosen is Top.
screen_keys m '?'
screen_wait_for "completions:"
screen_keys k e y m i n t Enter
screen_wait_for "-----Info: (scrivel.info)keymint"
screen_keys l
screen_wait_for "-----Info: (scrivel.info)Top"
screen_keys l
screen_wait_for "Cannot kill the last node"

# A listing in a window of its own, then a shrink to 9 rows: the calling
# window stays and the answer goes to it.
start 80 24
screen_keys m '?'
screen_wait_for "completions:"
screen_resize 80 9
screen_settle
screen_keys k e y m i n t Enter
screen_wait_for "-----Info: (scrivel.info)keymint"
screen_capture | grep -qF "*Completions*" && screen_fail "the listing outlived the read"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
