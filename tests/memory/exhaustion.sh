# Runs info --apropos, entrysort and dirkeeper under `ulimit -v' limits from
# too small to plenty.  Every run must end with status 0, or with status 1
# and the report "PROG: memory exhausted" alone; a limit too small for the
# dynamic loader starts no program and is passed over.  The inputs have
# lines of megabytes, so that the allocation that fails is sometimes one of
# a standard container.  dirkeeper must leave the dir file as it was
# whenever it ends early.
set -u
if [ "${SANITIZE:-OFF}" = ON ]; then
  echo "the sanitizers cannot run under ulimit -v; skipping" >&2
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

long=$(head -c 3000000 /dev/zero | tr '\0' x)
mkdir ap dk
{
  printf 'This is big.info.\n\n\037\nFile: big.info,  Node: Top,  Next: Index,  Up: (dir)\n\n'
  printf '* Menu:\n\n* Index::  The index.\n\n'
  printf '\037\nFile: big.info,  Node: Index,  Prev: Top,  Up: Top\n\n* Menu:\n\n'
  for i in 1 2 3 4; do printf '* number %s%d:   Top.\n' "$long" $i; done
} >ap/big.info
printf 'Dir.\n\n\037\nFile: dir,\tNode: Top\tTop\n\n* Menu:\n\nBig\n* Big: (big).   Big.\n' >ap/dir
for i in 1 2 3 4; do printf '\\entry{%s%d}{%d}{%s%d}\n' "$long" $i $i "$long" $i; done >big.cp
{
  printf 'Dir.\n\n\037\nFile: dir,\tNode: Top\tTop\n\n* Menu:\n\n'
  for i in 1 2 3 4; do printf 'Section %d\n* Prog%d: (prog%d).  %s\n\n' $i $i $i "$long"; done
} >dk/dir.orig
printf 'INFO-DIR-SECTION Section 2\nSTART-INFO-DIR-ENTRY\n* New: (new).  %s\nEND-INFO-DIR-ENTRY\n' \
  "$long" >dk/new.info

fail=0
# sweep NAME COMMAND...: runs COMMAND under each limit; $limit is set.
sweep() {
  local name=$1 status done=0 exhausted=0
  shift
  for limit in $(seq 4000 1000 90000); do
    (ulimit -v "$limit" && exec "$@") >out 2>err
    status=$?
    if [ "$status" = 127 ] && grep -q 'error while loading shared libraries' err; then
      continue
    elif [ "$status" = 0 ]; then
      done=$((done + 1))
    elif [ "$status" = 1 ] && [ "$(cat err)" = "$name: memory exhausted" ]; then
      exhausted=$((exhausted + 1))
    else
      echo "FAIL: $name at ulimit -v $limit: status $status: $(head -c 300 err)"
      fail=1
    fi
    check_after "$status" || fail=1
  done
  # A sweep that never ran out, or never got through, showed nothing.
  if [ "$done" = 0 ] || [ "$exhausted" = 0 ]; then
    echo "FAIL: $name: $done runs completed and $exhausted ran out of memory"
    fail=1
  fi
}

check_after() { :; }
INFOPATH=$work/ap sweep info "$BINDIR/info" --apropos=number
sweep entrysort "$BINDIR/entrysort" big.cp

check_after() {
  if [ "$1" = 0 ]; then
    grep -q '^\* New: (new)' dk/dir || { echo "FAIL: dirkeeper at $limit added nothing"; return 1; }
  else
    cmp -s dk/dir dk/dir.orig || { echo "FAIL: dirkeeper at $limit changed the dir file"; return 1; }
  fi
}
prepare_dir() { cp dk/dir.orig dk/dir && exec "$BINDIR/dirkeeper" dk/new.info dk/dir; }
export BINDIR
sweep dirkeeper bash -c "$(declare -f prepare_dir); prepare_dir"
exit $fail
