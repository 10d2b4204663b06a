# An index-apropos line pads the label and its document to 40 columns; one
# that reaches 40 already gets a single blank added after its own ": ".
. "$SRCDIR/tests/screen/searchlib.sh"

search_start_keyed $'#info\nA index-apropos\n' "$SESSION_FIXTURES/long" long
search_node Top long.info
screen_keys A widget Enter
screen_wait_for "Info: *Apropos*, 5 lines --All"
screen_expect_row 13 "* Menu: Nodes whose indices contain \`widget':"
screen_expect_row 14 "* short widget [long]:                  (long)Top."
screen_expect_row 15 "* a widget label that runs past forty [long]:  (long)Top."
search_quit
exit 0
