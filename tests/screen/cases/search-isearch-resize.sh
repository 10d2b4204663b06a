# A shrink that leaves room for one window while an incremental search waits
# for a key keeps the window searched in, whichever of two it is and however
# the search began: the search goes on there, RET accepts in it, and the
# session ends with status 0 (the sanitizer build reports nothing).
. "$SRCDIR/tests/screen/sessionlib.sh"

# The mode line of the one window at 80x9, or at 80x24, names NODE.
_small_mode_line() { screen_row 7 | grep -qF -- "-----Info: $1, "; }
_full_mode_line() { screen_row 22 | grep -qF -- "-----Info: $1, "; }

# shrink_while_searching KEYS PROMPT TYPED FOUND MODELINE [OPTION...]: at
# 80x24 KEYS start a search whose echo area reads PROMPT; at 80x9 TYPED is
# searched for, RET accepts, and a row of the window must read FOUND.
shrink_while_searching() {
  local keys=$1 prompt=$2 typed=$3 found=$4 modeline=$5
  shift 5
  screen_new
  session_start "$@" walk
  session_expect_node Top
  screen_keys $keys
  screen_wait_for "$prompt"
  screen_resize 80 9
  _screen_poll "one window at 80x9" _small_mode_line "$modeline"
  screen_keys "$typed"
  screen_expect_row 8 "$prompt $typed"
  screen_keys Enter
  screen_expect_row 8 ""
  screen_wait_for "$found"
  _small_mode_line "$modeline" || screen_fail "the search left its window"
  screen_resize 80 24
  _screen_poll "one window at 80x24" _full_mode_line "$modeline"
  screen_keys q
  local status
  status=$(screen_wait_exit)
  [ "$status" = 0 ] || screen_fail "status $status after q ($keys)"
}

# The search in the upper window of two, which a shrink deletes first.
shrink_while_searching 'C-x 2 C-s' "Regexp I-search:" Nine "* Nine::" "(walk.info)Top"
# Backward, from the end of a search accepted before the split.
shrink_while_searching 'C-s N i n e Enter C-x 2 C-r' "Regexp I-search backward:" One \
  "* One::" "(walk.info)Top"
# Within a count.
shrink_while_searching 'C-x 2 C-u 2 C-s' "Regexp I-search:" Nine "* Nine::" "(walk.info)Top"
# The vi keys' backward search.
shrink_while_searching 'C-s N i n e Enter C-x 2 Escape r' "Regexp I-search backward:" One \
  "* One::" "(walk.info)Top" --vi-keys
# In the help window that took the upper window of a split.
shrink_while_searching 'C-x 2 h C-s' "Regexp I-search:" Quit "Quit Info altogether." \
  "*Info Help*"

# A search typed in the lower window during a read that the upper window
# asked for: the search keeps its window, the read goes on for it, and
# aborting the read comes back to that window.
screen_new
session_start walk
session_expect_node Top
screen_keys C-x 2 m
screen_wait_for "Menu item:"
screen_keys C-x o C-x o C-s
screen_wait_for "Regexp I-search:"
screen_resize 80 9
_screen_poll "one window at 80x9" _small_mode_line "(walk.info)Top"
screen_keys Nine
screen_expect_row 8 "Regexp I-search: Nine"
screen_keys Enter
screen_wait_for "* Nine::"
screen_keys C-x o C-g
screen_wait_for "Quit"
screen_resize 80 24
session_expect_node Top
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after the read"

# Shrunk below any window and grown again while searching: the search goes
# on in its window.
screen_new
session_start walk
session_expect_node Top
screen_keys C-x 2 C-s
screen_wait_for "Regexp I-search:"
screen_resize 80 3
_blank() { [ -z "$(screen_capture | tr -d ' \n')" ]; }
_screen_poll "a cleared 3-row screen" _blank
screen_keys Nine
screen_resize 1 1
screen_keys Enter
screen_resize 80 24
session_expect_node Top
screen_wait_for "* Nine::"
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after a search at 80x3"
exit 0
