# Windows one to three columns wide and a few rows high: every motion
# command makes progress or stops, so the session still answers q.
. "$SRCDIR/tests/screen/sessionlib.sh"

keys=(Escape b Escape f C-a C-e C-b C-f C-n C-p Escape b b Escape f e Space
  DEL Escape v C-v '[' ']' Escape '<' Escape '>' Escape r Tab Escape Tab C-b C-b)
for locale in C C.UTF-8; do
  for size in "1 24" "2 24" "3 24" "1 6" "3 7"; do
    screen_new
    screen_start $size env LC_ALL="$locale" INFOPATH="$SESSION_FIXTURES" HOME="$SCREEN_DIR" \
      "$BINDIR/info" narrow
    screen_settle
    # From each node's start, then from the end of the last node.
    for start in "" "Escape >" "n Escape >"; do
      screen_keys $start "${keys[@]}"
    done
    screen_keys q
    status=$(screen_wait_exit)
    [ "$status" = 0 ] || screen_fail "status $status at $size in $locale"
  done
done
exit 0
