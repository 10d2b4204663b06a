# Screen tests in tmux: source this file, then
#
#   screen_start COLS ROWS COMMAND [ARG...]   run COMMAND in a detached pane
#   screen_keys KEY...                        tmux send-keys
#   screen_resize COLS ROWS                   resize the pane's window
#   screen_wait_for TEXT                      poll until TEXT is on the screen
#   screen_settle                             poll until the screen stops changing
#   screen_row N [-e]                         row N (0 first); -e keeps attributes
#   screen_expect_row N TEXT                  row N must read TEXT (trailing blanks ignored)
#   screen_wait_exit                          wait for COMMAND to end; prints its status
#   screen_fail MESSAGE                       report with the screen shown, then exit 1
#
# Each test gets its own tmux server on a private socket, fixed size, no
# status line, TERM=screen and LC_ALL=C inside the pane.  Nothing waits for
# a fixed time: every wait polls the pane until its condition holds, within
# SCREEN_TIMEOUT seconds (default 10).  The server is killed on exit.
# A pane whose command has ended may lose its top row in tmux, so scripts
# that check what a command printed keep the pane alive until the end.
set -u

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed; skipping" >&2
  exit 77
fi

SCREEN_TIMEOUT=${SCREEN_TIMEOUT:-10}
SCREEN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/screen-test.XXXXXX")
SCREEN_SOCKET=$SCREEN_DIR/socket
SCREEN_POLL=0.05

_screen_tmux() { tmux -S "$SCREEN_SOCKET" "$@"; }

screen_stop() {
  _screen_tmux kill-server >/dev/null 2>&1
  rm -rf "$SCREEN_DIR"
}
trap screen_stop EXIT

screen_start() {
  local cols=$1 rows=$2
  shift 2
  cat >"$SCREEN_DIR/tmux.conf" <<CONF
set -g status off
set -g remain-on-exit on
set -g escape-time 0


CONF
  _screen_tmux -f "$SCREEN_DIR/tmux.conf" new-session -d -s test -x "$cols" -y "$rows" \
    env LC_ALL=C TERM=screen "$@" || screen_fail "tmux could not start"
}

screen_keys() { _screen_tmux send-keys -t test "$@"; }

screen_resize() { _screen_tmux resize-window -t test -x "$1" -y "$2"; }

screen_capture() { _screen_tmux capture-pane -p -t test "$@"; }

screen_row() {
  local n=$1
  shift
  screen_capture "$@" | sed -n "$((n + 1))p"
}

# Polls until the condition command succeeds; fails the test on timeout.
_screen_poll() {
  local what=$1
  shift
  local deadline=$((SECONDS + SCREEN_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || screen_fail "timed out waiting for $what"
    sleep "$SCREEN_POLL"
  done
}

_screen_has() { screen_capture | grep -qF -- "$1"; }

screen_wait_for() { _screen_poll "'$1'" _screen_has "$1"; }

_screen_unchanged() {
  local now
  now=$(screen_capture -e)
  if [ "$now" = "${_screen_last-}" ]; then
    _screen_same=$((_screen_same + 1))
  else
    _screen_same=0
    _screen_last=$now
  fi
  [ "$_screen_same" -ge 4 ]
}

screen_settle() {
  _screen_same=0
  _screen_last=
  _screen_poll "the screen to settle" _screen_unchanged
}

screen_expect_row() {
  local n=$1 want=$2 got
  got=$(screen_row "$n" | sed 's/ *$//')
  [ "$got" = "$want" ] || screen_fail "row $n: expected '$want', got '$got'"
}

_screen_dead() { [ "$(_screen_tmux display-message -p -t test '#{pane_dead}')" = 1 ]; }

screen_alive() { ! _screen_dead; }

screen_wait_exit() {
  _screen_poll "the program to end" _screen_dead
  _screen_tmux display-message -p -t test '#{pane_dead_status}'
}

screen_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen_capture >&2 2>/dev/null
  echo "----------------" >&2
  exit 1
}
