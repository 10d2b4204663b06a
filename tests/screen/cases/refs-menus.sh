# find-menu, visit-menu and man by name, select-visited-node on C-x b, and
# menu-item on the "* Menu:" line, which offers no default.
. "$SRCDIR/tests/screen/sessionlib.sh"
SESSION_FIXTURES=$SRCDIR/tests/fixtures/refs

cursor_is() {
  [ "$(screen_cursor)" = "$1" ]
}
echo_area_empty() {
  [ -z "$(screen_row 23 | tr -d ' ')" ]
}

session_start refs
session_expect_node Top refs.info
screen_keys M-x find-menu Enter
_screen_poll "the cursor after * Menu:" cursor_is "7 8"

# On the menu line itself there is no default, and an empty answer does
# nothing.
screen_keys m
session_expect_echo "Menu item:"
screen_keys Enter
_screen_poll "an empty echo area" echo_area_empty
session_expect_node Top refs.info

# C-x b completes over the visited nodes and goes to the one chosen.
screen_keys n
session_expect_node Alpha refs.info
screen_keys C-x b "(refs.info)T" Tab
session_expect_echo "Select visited node: (refs.info)Top"
screen_keys Enter
session_expect_node Top refs.info

# man with an empty answer does nothing and clears the echo area.
screen_keys M-x man Enter
session_expect_echo "Get Manpage:"
screen_keys Enter
_screen_poll "an empty echo area" echo_area_empty
session_expect_node Top refs.info

# One window per menu item, the last one active.
screen_keys M-x visit-menu Enter
screen_wait_for "-----Info: (refs.info)Gamma, "
for node in Top Alpha Beta Gamma; do
  screen_capture | grep -qF -- "-----Info: (refs.info)$node, " || screen_fail "no window for $node"
done
screen_keys n
screen_wait_for "No \`Next' pointer for this node."
screen_keys C-x 1
session_expect_node Gamma refs.info
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
exit 0
