# A count before quit ends the session at once, however the count was typed
# and also when quit is run by name: the command the count was typed for is
# the last command, not the count's own.  A count before RET in a read
# accepts the answer in the same way.
. "$SRCDIR/tests/screen/sessionlib.sh"

# quits_at_once KEYS [OPTION...]: KEYS typed at Top end the session with 0.
quits_at_once() {
  local keys=$1
  shift
  screen_new
  session_start "$@" walk
  session_expect_node Top
  screen_keys $keys
  local status
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "status $status after $keys"
}

quits_at_once 'C-u q'
quits_at_once 'Escape 7 q'
quits_at_once '-H b7 71'  # M-7 q, the Meta byte itself
quits_at_once '7 q' --vi-keys
quits_at_once 'C-u M-x quit Enter'
# From a text window during a read.
quits_at_once 'm C-x o C-u 2 q'

screen_new
session_start walk
session_expect_node Top
screen_keys m O n e
session_expect_echo "Menu item: One"
session_key C-u Enter One
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
