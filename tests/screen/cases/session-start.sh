# The first screen of a session: the node's rows, its mode line in inverse
# video on row 22, the welcome line on row 23; q and Q end with status 0 and
# the terminal modes as they were; so does the end of standard input, and
# standard input closed.
. "$SRCDIR/tests/screen/sessionlib.sh"

for quit in q Q; do
  screen_new
  session_start walk
  session_expect_node Top
  screen_settle
  screen_expect_row 0 "File: walk.info,  Node: Top,  Next: One,  Up: (dir)"
  screen_expect_row 9 "* One::       Node one."
  screen_expect_row 17 "* Nine::      Node nine."
  screen_expect_row 22 "-----Info: (walk.info)Top, 18 lines --All$(printf -- '-%.0s' $(seq 39))"
  screen_expect_row 23 "Welcome to Info version 5.1. Type h for help, m for menu item."
  case "$(screen_row 22 -e)" in
    $'\e[7m'*) ;;
    *) screen_fail "the mode line is not in inverse video" ;;
  esac
  screen_keys "$quit"
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "status $status after $quit"
  screen_modes_unchanged || screen_fail "the terminal modes changed after $quit"
done

# End of input on the keyboard is a normal end.
screen_new
session_start_no_input walk
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status at the end of input"
screen_modes_unchanged || screen_fail "the terminal modes changed at the end of input"

# Closed, standard input is /dev/null too: no descriptor the reader opens
# itself takes its place, to be read for keys.
screen_new
session_start_input_closed walk
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status with standard input closed"
screen_modes_unchanged || screen_fail "the terminal modes changed with standard input closed"

# A menu argument that leads nowhere opens the session with its message in
# place of the welcome line.
screen_new
session_start walk nosuch
session_expect_node Top
session_expect_echo "No menu item \`nosuch' in node \`(walk.info)Top'."
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"

# A terminal that cannot run a session ends the run before it is touched.
screen_new
screen_start 80 24 env TERM=dumb INFOPATH="$SESSION_FIXTURES" "$BINDIR/info" walk
status=$(screen_wait_exit)
[ "$status" = 1 ] || screen_fail "status $status on a dumb terminal"
screen_modes_unchanged || screen_fail "the terminal modes changed on a dumb terminal"
screen_expect_row 0 "info: Terminal type \`dumb' is not smart enough to run Info."
exit 0
