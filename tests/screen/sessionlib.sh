# Helpers for the screen cases of the reader's session: source this file
# (it sources screenlib.sh), then
#
#   session_start [OPTION...]     run info at 80x24 on the session fixtures
#                                 (INFOPATH is their directory, HOME a scratch one)
#   session_start_no_input [OPTION...]  the same with standard input from /dev/null
#   session_start_input_closed [OPTION...]  the same with standard input closed
#   session_expect_node NODE [FILE]  the mode line on row 22 names (FILE)NODE
#   session_key KEY... NODE       send keys, then wait for the mode line of NODE
#   session_expect_echo TEXT      row 23 must read TEXT
#   session_same_after_redraw WHAT  a full redraw (C-l) leaves the settled
#                                 screen as it was
. "$SRCDIR/tests/screen/screenlib.sh"

SESSION_FIXTURES=$SRCDIR/tests/fixtures/session
session_start() {
  SESSION_HOME=$SCREEN_DIR/home
  mkdir -p "$SESSION_HOME"
  screen_start 80 24 env INFOPATH="$SESSION_FIXTURES" HOME="$SESSION_HOME" \
    "$BINDIR/info" "$@"
}

# _session_start_redirected REDIRECTION [OPTION...]: standard input as the
# shell redirection gives it.
_session_start_redirected() {
  local redirection=$1
  shift
  SESSION_HOME=$SCREEN_DIR/home
  mkdir -p "$SESSION_HOME"
  screen_start 80 24 sh -c "exec \"\$@\" $redirection" sh env INFOPATH="$SESSION_FIXTURES" \
    HOME="$SESSION_HOME" "$BINDIR/info" "$@"
}
session_start_no_input() { _session_start_redirected '</dev/null' "$@"; }
session_start_input_closed() { _session_start_redirected '<&-' "$@"; }

_session_modeline_names() {
  screen_row 22 | grep -qF -- "-----Info: ($2)$1, "
}

session_expect_node() {
  local file=${2:-walk.info}
  _screen_poll "the mode line of ($file)$1" _session_modeline_names "$1" "$file"
}

session_key() {
  local node=${*: -1}
  screen_keys "${@:1:$#-1}"
  session_expect_node "$node"
}

session_expect_echo() {
  screen_wait_for "$1"
  screen_expect_row 23 "$1"
}

session_same_after_redraw() {
  screen_settle
  local drawn
  drawn=$(screen_capture -e)
  screen_keys C-l
  screen_settle
  [ "$(screen_capture -e)" = "$drawn" ] || {
    echo "drawn step by step:" >&2
    echo "$drawn" >&2
    screen_fail "$1: the redraw changed the screen"
  }
}
