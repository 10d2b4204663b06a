# An incremental search that found its string far into another node and
# was backed up to where it began searches the first node again from the
# point, not from the place of the other node's match.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start -f isearch.info -n Tiny
search_node Tiny isearch.info
screen_keys C-s z
search_node Long isearch.info
screen_wait_for "The zebra stands at the end of the long node."
session_expect_echo "Regexp I-search: z"
screen_keys BSpace
search_node Tiny isearch.info
session_expect_echo "Regexp I-search:"
screen_keys T
search_node Tiny isearch.info
session_expect_echo "Regexp I-search: T"
screen_keys Enter
screen_settle
screen_expect_row 23 ""
search_quit
exit 0
