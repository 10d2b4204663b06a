# Windows of two to four rows: a screenful that cannot move goes on as at
# the node's end, SPC into the next node and C-v to its last-page message.
. "$SRCDIR/tests/screen/sessionlib.sh"

# The upper window's mode line, on row ROWS, names NODE.
_small_names() { screen_row "$1" | grep -qF -- "-----Info: (walk.info)$2, "; }

# C-x 2 on 12 rows makes an upper window of 5 rows, shrunk to ROWS.
for rows in 4 3 2; do
  screen_new
  screen_start 80 12 env INFOPATH="$SESSION_FIXTURES" HOME="$SCREEN_DIR" \
    "$BINDIR/info" walk One
  screen_wait_for "Info: (walk.info)One"
  screen_keys C-x 2 Escape - $((5 - rows)) C-x ^
  _screen_poll "a window of $rows rows" _small_names "$rows" One
  # The node has six lines: a dozen screenfuls of one row always leave it.
  for _ in $(seq 12); do
    screen_keys Space
    screen_settle
    _small_names "$rows" Two && break
  done
  _small_names "$rows" Two || screen_fail "SPC stalled in a window of $rows rows"
  for _ in $(seq 12); do
    screen_keys C-v
    screen_settle
    _screen_has "You are already at the last page of this node." && break
  done
  _screen_has "You are already at the last page of this node." ||
    screen_fail "C-v stalled in a window of $rows rows"
  _small_names "$rows" Two || screen_fail "C-v left the node in a window of $rows rows"
done
exit 0
