# Screen tests in tmux: source this file, then
#
#   screen_start COLS ROWS COMMAND [ARG...]   run COMMAND in a detached pane
#   screen_new                                end this server; the next start is fresh
#   screen_keys KEY...                        tmux send-keys
#   screen_resize COLS ROWS                   resize the pane's window
#   screen_wait_for TEXT                      poll until TEXT is on the screen
#   screen_settle                             poll until the screen stops changing
#   screen_row N [-e]                         row N (0 first); -e keeps attributes
#   screen_expect_row N TEXT                  poll until row N reads TEXT (trailing blanks ignored)
#   screen_cursor                             the cursor's position as "COLUMN ROW"
#   screen_wait_exit                          wait for COMMAND to end; prints its status
#                                             (128 + N when signal N killed it)
#   screen_alive                              COMMAND has not ended yet
#   screen_modes_unchanged                    stty -g after COMMAND equals stty -g before
#   screen_shell_modes_same FILE              an interactive shell in the pane finds
#                                             its stty -g equal to FILE
#   screen_pid                                COMMAND's process id
#   screen_pane_flag NAME                     a tmux pane flag such as alternate_on
#   screen_fail MESSAGE                       report with the screen shown, then exit 1
#
# Each test gets its own tmux server on a private socket, fixed size, no
# status line, TERM=screen and LC_ALL=C inside the pane.  Nothing waits for
# a fixed time: every wait polls the pane until its condition holds, within
# SCREEN_TIMEOUT seconds (default 30, for loaded sanitizer runs).  The server is killed on exit.
# COMMAND runs under a small bash wrapper that records the terminal modes
# before and after it and its exit status, and then keeps the pane open:
# tmux does not always learn the status of a pane's command, and a dead
# pane may lose its top row.
set -u

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed; skipping" >&2
  exit 77
fi

SCREEN_TIMEOUT=${SCREEN_TIMEOUT:-30}
SCREEN_POLL=0.05

_screen_tmux() { tmux -S "$SCREEN_SOCKET" "$@"; }

# A sanitizer report of a program run in a pane (a leak is reported as the
# program ends) fails the test, with the report shown.
_screen_sanitizer_reports() {
  local report found=1
  for report in "$SCREEN_DIR"/sanitizer.*; do
    [ -s "$report" ] || continue
    cat "$report" >&2
    found=0
  done
  return $found
}

# Ends the server and removes the test's directory; fails when a program
# drew a sanitizer report.
screen_stop() {
  local status=0 pane pids="" pid waited=0
  # The panes' programs end after the server does, and may still write
  # their status or a sanitizer report: wait for every process of the
  # panes' sessions (a zombie has ended) before reading and removing the
  # directory.
  for pane in $(_screen_tmux list-panes -a -F '#{pane_pid}' 2>/dev/null); do
    pids="$pids $(ps -o pid= -s "$pane" 2>/dev/null)"
  done
  _screen_tmux kill-server >/dev/null 2>&1
  for pid in $pids; do
    while [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" != "" ] &&
          [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" != Z ] &&
          [ "$waited" -lt $((SCREEN_TIMEOUT * 20)) ]; do
      sleep "$SCREEN_POLL"
      waited=$((waited + 1))
    done
  done
  if _screen_sanitizer_reports; then
    echo "FAIL: the sanitizers reported errors" >&2
    status=1
  fi
  # A straggler that writes while the tree is removed leaves it behind.
  while ! rm -rf "$SCREEN_DIR" 2>/dev/null && [ "$waited" -lt $((SCREEN_TIMEOUT * 20)) ]; do
    sleep "$SCREEN_POLL"
    waited=$((waited + 1))
  done
  return $status
}

# The test's own exit status stands (77 for a skip), unless a report came.
_screen_on_exit() {
  local status=$?
  screen_stop || status=1
  exit $status
}

# Ends the current server, if any, and prepares a fresh one.
screen_new() {
  [ -n "${SCREEN_DIR-}" ] && { screen_stop || exit 1; }
  SCREEN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/screen-test.XXXXXX")
  SCREEN_SOCKET=$SCREEN_DIR/socket
}
screen_new
trap _screen_on_exit EXIT

screen_start() {
  local cols=$1 rows=$2
  shift 2
  cat >"$SCREEN_DIR/tmux.conf" <<CONF
set -g status off
set -g escape-time 0
CONF
  cat >"$SCREEN_DIR/wrapper" <<'WRAP'
dir=$1
shift
stty -g >"$dir/stty.before"
trap : INT QUIT TSTP
"$@"
status=$?
stty -g >"$dir/stty.after"
echo "$status" >"$dir/status"
exec cat >/dev/null
WRAP
  _screen_tmux -f "$SCREEN_DIR/tmux.conf" new-session -d -s test -x "$cols" -y "$rows" \
    env LC_ALL=C TERM=screen \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$SCREEN_DIR/sanitizer" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$SCREEN_DIR/sanitizer" \
    bash "$SCREEN_DIR/wrapper" "$SCREEN_DIR" "$@" ||
    screen_fail "tmux could not start"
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
  # A loaded machine can pause a program for a while: only a screen that
  # stayed the same for about half a second counts as settled.
  [ "$_screen_same" -ge 10 ]
}

screen_settle() {
  _screen_same=0
  _screen_last=
  _screen_poll "the screen to settle" _screen_unchanged
}

_screen_row_is() { [ "$(screen_row "$1" | sed 's/ *$//')" = "$2" ]; }

# Polls until row N reads TEXT; on timeout the failure shows what it read.
screen_expect_row() {
  local n=$1 want=$2 deadline=$((SECONDS + SCREEN_TIMEOUT))
  until _screen_row_is "$n" "$want"; do
    [ "$SECONDS" -lt "$deadline" ] ||
      screen_fail "row $n: expected '$want', got '$(screen_row "$n" | sed 's/ *$//')'"
    sleep "$SCREEN_POLL"
  done
}

screen_cursor() { _screen_tmux display-message -p -t test '#{cursor_x} #{cursor_y}'; }

_screen_ended() { [ -s "$SCREEN_DIR/status" ]; }

screen_alive() { ! _screen_ended; }

screen_wait_exit() {
  _screen_poll "the program to end" _screen_ended
  cat "$SCREEN_DIR/status"
}

# The process id of COMMAND, for sending it signals.
screen_pid() {
  local wrapper stat
  wrapper=$(_screen_tmux display-message -p -t test '#{pane_pid}')
  for stat in /proc/[0-9]*/stat; do
    # The fourth field, after the parenthesised command name, is the parent.
    set -- $(sed 's/.*) //' "$stat" 2>/dev/null)
    if [ "${2-}" = "$wrapper" ]; then
      stat=${stat#/proc/}
      echo "${stat%/stat}"
      return
    fi
  done
}

screen_pane_flag() { _screen_tmux display-message -p -t test "#{$1}"; }

screen_modes_unchanged() {
  _screen_poll "the program to end" _screen_ended
  cmp -s "$SCREEN_DIR/stty.before" "$SCREEN_DIR/stty.after"
}

# The shell computes the answer's marker, so the typed command line, which
# holds only the unexpanded form, can never be mistaken for the answer; each
# check has its own number, so no earlier answer still on the screen counts.
screen_shell_modes_same() {
  _screen_checks=$((${_screen_checks:-0} + 1))
  local n=$_screen_checks
  screen_keys "clear; stty -g | cmp -s - $1 && echo MODES-\$((0+$n))-SAME || echo MODES-\$((0+$n))-DIFFER" Enter
  screen_wait_for "MODES-$n-"
  _screen_has "MODES-$n-SAME"
}

screen_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen_capture >&2 2>/dev/null
  echo "----------------" >&2
  exit 1
}
