# A session that runs out of memory puts the terminal back as it found it
# and then says so: under `ulimit -v' limits rising from too small, each
# run either ends at once with the report, or opens a small node and ends
# on the way to a node of megabytes, or gets there; never with the
# terminal left in the reader's modes.
. "$SRCDIR/tests/screen/screenlib.sh"
if [ "${SANITIZE:-OFF}" = ON ]; then
  echo "the sanitizers cannot run under ulimit -v; skipping" >&2
  exit 77
fi

docs=$(mktemp -d "${TMPDIR:-/tmp}/exhaustion.XXXXXX")
trap 'status=$?; rm -rf "$docs"; (exit $status); _screen_on_exit' EXIT
long=$(head -c 4000000 /dev/zero | tr '\0' x)
{
  printf 'This is big.info.\n\n\037\nFile: big.info,  Node: Top,  Next: Index,  Up: (dir)\n\n'
  printf '* Menu:\n\n* Index::  The index.\n\n'
  printf '\037\nFile: big.info,  Node: Index,  Prev: Top,  Up: Top\n\n* Menu:\n\n'
  for i in 1 2 3 4; do printf '* entry %s%d:   Top.\n' "$long" $i; done
} >"$docs/big.info"

_top_or_end() { _screen_has "(big.info)Top, " || ! screen_alive; }
_index_or_end() { _screen_has "(big.info)Index, " || ! screen_alive; }

# An ending on exhaustion: the report after the restored screen, status 1.
check_exhausted() {
  local status
  status=$(screen_wait_exit)
  [ "$status" = 1 ] || screen_fail "status $status under ulimit -v $limit $1"
  screen_wait_for "info: memory exhausted"
  screen_modes_unchanged || screen_fail "the terminal modes changed under ulimit -v $limit $1"
}

in_session=0
reached=no
for limit in $(seq 12000 1000 90000); do
  screen_new
  screen_start 80 24 bash -c 'ulimit -v "$0" && exec "$@"' "$limit" \
    env HOME="$SCREEN_DIR" KEYMINT=/nonexistent "$BINDIR/info" -f "$docs/big.info"
  _screen_poll "the first node or the end" _top_or_end
  if ! screen_alive; then
    # Too little even for the dynamic loader starts no reader at all.
    grep -q 'error while loading shared libraries' <(screen_capture) && continue
    check_exhausted "at the start"
    continue
  fi
  screen_keys n
  _screen_poll "the big node or the end" _index_or_end
  if screen_alive; then
    screen_keys q
    status=$(screen_wait_exit)
    [ "$status" = 0 ] || screen_fail "status $status after q under ulimit -v $limit"
    reached=yes
    break
  fi
  check_exhausted "in the session"
  in_session=$((in_session + 1))
done
[ "$reached" = yes ] || screen_fail "no limit up to $limit was enough for the big node"
[ "$in_session" -gt 0 ] || screen_fail "no limit ran out of memory within the session"
exit 0
