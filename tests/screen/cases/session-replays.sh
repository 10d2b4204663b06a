# Reduced sessions that once broke the reader's memory or never ended:
# each is replayed with --restore at 80x24 in a UTF-8 locale and must end
# with status 0 (a sanitizer report, a failed invariant or a crash ends it
# otherwise).  Bytes: \207 is ESC C-g, \030 C-x, \002 C-b, \006 C-f.
. "$SRCDIR/tests/screen/screenlib.sh"

DOC=$SRCDIR/doc/scrivel.info
WIDE=$SRCDIR/tests/fixtures/soak/wide.info

# replay NAME KEYS INFO-ARGUMENT...
replay() {
  local name=$1 keys=$2
  shift 2
  screen_new
  printf "$keys" >"$SCREEN_DIR/keys"
  screen_start 80 24 env LC_ALL=C.UTF-8 HOME="$SCREEN_DIR" INFOPATH="$SRCDIR/doc:$SRCDIR/tests/fixtures/soak:$SRCDIR/tests/fixtures/search" \
    "$BINDIR/info" "$@" --restore="$SCREEN_DIR/keys"
  local status
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "$name: status $status"
}

# The numeric argument: a '-' after digits, or the Meta bytes of a typed
# character, once called the argument's loop within itself for ever.
replay "E and ESC 8 ESC - in the prompt" 'E\270\255\207\207\207\r\207\207q' -f "$DOC" --vi-keys
replay "a CJK character in a prompt" 's\344\270\255\r\207q' -f "$DOC" --vi-keys
replay "1 -" '1-jq' -f "$DOC" --vi-keys
replay "M-1 M-- in the default keys" '\261\255\016q' -f "$DOC"

# A record freed by one history while the listing of a read still showed it.
replay "visited nodes, splits, invocation read" \
  "\030\002\0301\0302'I\207\207\207\r\207\207q" -f "$DOC" --vi-keys

# Reads whose list a command run from another window during the prompt
# replaced: the virtual index and the index search.
replay "index search from a window on another document" \
  '\0302\030og(search)Top\r\030oi\030o\030oi\r\030o\t\rq' -f "$WIDE"
replay "virtual index from a window on another document" \
  '\0302\030og(scrivel)Top\r\030oIc\030o\030oI\030o\rq' -f "$WIDE"

# A repeated literal backward search at the start of the node.
replay "literal backward isearch after h" 'Rh\022B\022\rq' -f "$DOC"

# Reads whose calling window was deleted during the read go on in the
# window the read ended in.
for read in 'gkeymint' '\030\006scrivel.info' 'O' 'Gtop'; do
  replay "a read of '$read' from a deleted window" \
    "\0302\030o$read\030o\030o\0300\030o\rq" -f "$DOC"
done

# One internal node in two histories: the footnotes and the listing.
replay "footnotes in two histories" '\033\006\030o\0301\0302l\030ol\rq' -f "$WIDE" -n Notes
replay "completions in two histories" 'm?\030o\0300\0302l\007q' -f "$DOC"
exit 0
