# index-apropos (bound to A through a key file): the matches of every
# document of the dir menu as a menu in the lower half of a split window,
# which becomes active; a second list goes to the window below; no match
# reports and shows no list.
. "$SRCDIR/tests/screen/searchlib.sh"

apropos_start() {
  search_start_keyed $'#info\nA index-apropos\n' "$SESSION_FIXTURES" search
  search_node Top
}

apropos_start
screen_keys A
session_expect_echo "Index apropos:"
screen_keys zzz Enter
session_expect_echo "No available info files have \`zzz' in their indices."
search_node Top
screen_capture | grep -qF "*Apropos*" && screen_fail "a list was shown"

screen_keys A foo Enter
screen_wait_for "Info: *Apropos*, 8 lines --All"
screen_expect_row 11 "-----Info: (search.info)Top, 13 lines --Top-------------------------------------"
screen_expect_row 13 "* Menu: Nodes whose indices contain \`foo':"
screen_expect_row 14 "* foo [search]:                         (search)Intro."
screen_expect_row 18 "* foo tool [tools]:                     (tools)Top."
screen_expect_row 23 ""
# The cursor stands in the list, the active window.
search_cursor 0 12
# From the upper window the next list replaces the one below.
screen_keys C-x o
search_cursor 0 0
screen_keys A hammer Enter
screen_wait_for "Info: *Apropos*, 4 lines --All"
screen_expect_row 13 "* Menu: Nodes whose indices contain \`hammer':"
screen_expect_row 14 "* hammer [tools]:                       (tools)Top."
screen_expect_row 11 "-----Info: (search.info)Top, 13 lines --Top-------------------------------------"
search_cursor 0 12
search_quit

# An index search goes on after an apropos with its own index node names.
screen_new
apropos_start
screen_keys i foo Enter
session_expect_echo "Found \`foo' in Index. (\`,' tries to find next.)"
screen_keys A foo Enter
screen_wait_for "Info: *Apropos*, 8 lines --All"
screen_keys ,
session_expect_echo "Found \`foo <1>' in Index. (\`,' tries to find next.)"
search_quit
exit 0
