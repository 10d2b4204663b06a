# The help window: in the only window of a small screen, naming l as the
# key that leaves it; split off a tall window, naming x, which closes it;
# and the tutorial node, which a second request only selects.
. "$SRCDIR/tests/screen/helplib.sh"

help_start 24
screen_keys h
help_expect_modeline 22 "*Info Help*"
screen_expect_row 0 "Basic Info command keys"
screen_expect_row 2 "l           Close this help window."
screen_expect_row 3 "q           Quit Info altogether."
screen_expect_row 4 "H           Invoke the Info tutorial."
# The help is a node like any other: it scrolls, and shows the bindings.
screen_keys Space
screen_expect_row 21 "The current search path is:"
screen_keys Space
screen_expect_row 2 "$SESSION_FIXTURES:/usr/local/share/info"
screen_wait_for "Commands available in Info windows:"
screen_expect_row 7 "C-a     (beginning-of-line)             Move to the start of the line"
screen_keys l
help_expect_modeline 22 "(guide.info)Top"
screen_expect_row 0 "File: guide.info,  Node: Top,  Next: Second,  Up: (dir)"

# A window under 24 lines shows the small tutorial itself.
screen_keys H
help_expect_modeline 22 "(info.info)Help-Small-Screen"
screen_expect_row 2 "The tutorial for a small screen."
screen_keys C-x 2
help_expect_modeline 11 "(info.info)Help-Small-Screen"
screen_keys C-x o
screen_keys l
help_expect_modeline 22 "(guide.info)Top"
_help_cursor_at() { [ "$(screen_cursor)" = "$1" ]; }
_screen_poll "the cursor in the lower window" _help_cursor_at "0 12"
# Asked again from the lower window, the tutorial's window is selected.
screen_keys H
_screen_poll "the cursor in the upper window" _help_cursor_at "0 0"
help_expect_modeline 11 "(info.info)Help-Small-Screen"
help_expect_modeline 22 "(guide.info)Top"
help_quit

screen_new
help_start 40
screen_keys C-h
help_expect_modeline 38 "*Info Help*"
screen_expect_row 20 "Basic Info command keys"
screen_expect_row 22 "x           Close this help window."
help_expect_modeline 19 "(guide.info)Top"
# The help window is active: x deletes it and the text window takes the
# whole screen again.
screen_keys x
help_expect_modeline 38 "(guide.info)Top"
screen_expect_row 0 "File: guide.info,  Node: Top,  Next: Second,  Up: (dir)"
help_quit
exit 0
