# A regular-expression search that found its string in another node's name
# keeps to the header line as the string grows, forward and backward, as the
# literal search does.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start -f search.info -n Intro
search_node Intro
screen_keys C-s S e
search_node Second
search_cursor 28 0
screen_keys c
search_cursor 29 0
screen_keys o
search_cursor 30 0
session_expect_echo "Regexp I-search: Seco"
search_node Second
screen_keys Enter
screen_settle
screen_expect_row 23 ""

screen_keys g "(backward)Zoo" Enter
search_node Zoo backward.info
screen_keys C-r T
search_node Top backward.info
search_cursor 29 0
screen_keys o
search_cursor 30 0
screen_keys p
search_cursor 31 0
session_expect_echo "Regexp I-search backward: Top"
search_node Top backward.info
screen_keys Enter
screen_settle
screen_expect_row 23 ""
search_quit
exit 0
