# A reader stopped in the background ends by the signal that kill, timeout
# or a closed connection sends, within a second and without touching the
# terminal: the shell's modes stay as they were and no alternate screen is
# left on.  Started with &, after ^Z and bg, and under timeout in a script.
. "$SRCDIR/tests/screen/sessionlib.sh"

# State of a process from /proc: T stopped, Z or nothing ended.
state_of() {
  set -- $(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null)
  echo "${1:-gone}"
}
stopped() { [ "$(state_of "$1")" = T ]; }
ended() { case $(state_of "$1") in Z | gone) return 0 ;; esac; return 1; }
now_ns() { date +%s%N; }
# The process id of the child of PARENT whose command is NAME.
child_of() {
  local stat fields
  for stat in /proc/[0-9]*/stat; do
    fields=$(cat "$stat" 2>/dev/null) || continue
    case $fields in *" ($2) "*) ;; *) continue ;; esac
    set -- "$1" "$2" ${fields##*) }
    if [ "$4" = "$1" ]; then
      stat=${stat#/proc/}
      echo "${stat%/stat}"
      return
    fi
  done
}

mkdir -p "$SCREEN_DIR/home"
screen_start 80 24 env PS1='$ ' HISTFILE= INFOPATH="$SESSION_FIXTURES" \
  HOME="$SCREEN_DIR/home" bash --norc --noprofile -i
screen_wait_for '$'
screen_keys "set -b; stty -g >$SCREEN_DIR/shell.before" Enter
_screen_poll "the shell's modes" test -s "$SCREEN_DIR/shell.before"

# Sends the shell COMMAND (a kill of job 1), which records when it ran, and
# checks that the job ends within a second with status WANT, or, for a job
# the shell keeps no status of, with the shell's report WANT.
end_job() {
  local pid=$1 command=$2 want=$3 sent
  rm -f "$SCREEN_DIR/sent" "$SCREEN_DIR/status"
  screen_keys "clear; $command; date +%s%N >$SCREEN_DIR/sent" Enter
  _screen_poll "the shell to send the signal" test -s "$SCREEN_DIR/sent"
  _screen_poll "the job to end after $command" ended "$pid"
  local gone
  gone=$(now_ns)
  sent=$(cat "$SCREEN_DIR/sent")
  [ $((gone - sent)) -lt 1000000000 ] ||
    screen_fail "the job took $(((gone - sent) / 1000000)) ms to end after $command"
  case $want in
  [0-9]*)
    screen_keys "clear; wait $pid; echo \$? >$SCREEN_DIR/status" Enter
    _screen_poll "the job's status" test -s "$SCREEN_DIR/status"
    [ "$(cat "$SCREEN_DIR/status")" = "$want" ] ||
      screen_fail "status $(cat "$SCREEN_DIR/status") after $command, not $want"
    ;;
  *) screen_wait_for "$want" ;;
  esac
  [ "$(screen_pane_flag alternate_on)" = 0 ] ||
    screen_fail "the alternate screen is on after $command"
  screen_shell_modes_same "$SCREEN_DIR/shell.before" ||
    screen_fail "the shell's modes changed after $command"
}

# Started in the background: the reader stops before it draws anything;
# SIGTERM and SIGHUP come with SIGCONT from the shell, SIGINT needs one.
for signal in TERM HUP INT; do
  rm -f "$SCREEN_DIR/pid"
  screen_keys "clear; $BINDIR/info walk & echo \$! >$SCREEN_DIR/pid" Enter
  _screen_poll "the job's process id" test -s "$SCREEN_DIR/pid"
  pid=$(cat "$SCREEN_DIR/pid")
  _screen_poll "the background reader to stop" stopped "$pid"
  command="kill -$signal %1"
  [ "$signal" = INT ] && command="$command; kill -CONT %1"
  end_job "$pid" "$command" $((128 + $(kill -l $signal)))
done

# Sent to the background from a running session, where its own handler
# catches the stop and the signals.
screen_keys "clear; $BINDIR/info walk" Enter
session_expect_node Top
pid=$(child_of "$(screen_pid)" info)
[ -n "$pid" ] || screen_fail "no reader process"
screen_keys C-z
_screen_poll "the reader to stop" stopped "$pid"
rm -f "$SCREEN_DIR/bg.done"
screen_keys "clear; bg; touch $SCREEN_DIR/bg.done" Enter
_screen_poll "the shell to run bg" test -e "$SCREEN_DIR/bg.done"
_screen_poll "the reader to stop in the background" stopped "$pid"
end_job "$pid" "kill %1" Terminated

# A script runs the reader under timeout, which gives it a process group
# of its own, away from the terminal: timeout ends it.
rm -f "$SCREEN_DIR/timeout.status"
printf 'timeout 2 "%s" walk\necho $? >"%s"\n' "$BINDIR/info" "$SCREEN_DIR/timeout.status" \
  >"$SCREEN_DIR/script"
screen_keys "clear; bash $SCREEN_DIR/script" Enter
_screen_poll "timeout to end the reader" test -s "$SCREEN_DIR/timeout.status"
[ "$(cat "$SCREEN_DIR/timeout.status")" = 124 ] ||
  screen_fail "status $(cat "$SCREEN_DIR/timeout.status") under timeout, not 124"
[ "$(screen_pane_flag alternate_on)" = 0 ] || screen_fail "the alternate screen is on after timeout"
screen_shell_modes_same "$SCREEN_DIR/shell.before" || screen_fail "the shell's modes changed after timeout"
exit 0
