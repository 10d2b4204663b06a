# installed-path.sh PREFIX: the reader installed in PREFIX, started without
# INFOPATH and with an INFOPATH that ends in a colon, names its own info
# directory once in the search path that its help window shows.
. "$SRCDIR/tests/screen/screenlib.sh"
prefix=$1
infodir=$prefix/share/info

# Sets path to the search path line of the help window, written out with
# print-node.  It runs in this shell, not in a command substitution, so that
# the test's exit removes every session's directory.
search_path() {
  screen_new
  mkdir -p "$SCREEN_DIR/home"
  screen_start 80 24 env -u INFOPATH "$@" HOME="$SCREEN_DIR/home" KEYMINT=/nonexistent \
    INFO_PRINT_COMMAND=">$SCREEN_DIR/printed" "$prefix/bin/info" info
  screen_wait_for "-----Info: (info.info)Top, "
  screen_keys h
  screen_wait_for "-----Info: *Info Help*, "
  screen_keys M-x
  screen_wait_for "M-x"
  screen_keys print-node Enter
  screen_wait_for "Done."
  screen_keys q
  [ "$(screen_wait_exit)" = 0 ] || screen_fail "info did not end with status 0"
  path=$(sed -n '/^The current search path is:$/{n;p;}' "$SCREEN_DIR/printed")
}

for setting in "" "INFOPATH=/nonexistent:"; do
  search_path $setting
  count=$(tr ':' '\n' <<<"$path" | grep -cxF "$infodir" || true)
  [ "$count" = 1 ] || screen_fail "${setting:-no INFOPATH}: $infodir $count times in $path"
done
exit 0
