# The search commands: a first empty string is too short, regular
# expressions from the start and literal strings after R, a match in another
# node's name lands in its header, the wrap note, a count, search-previous,
# the upper-case rule and a bad regular expression.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start search
search_node Top
screen_keys s
screen_wait_for "Regexp search []:"
screen_keys Enter
session_expect_echo "Search string too short"

# 'a.c' is a pattern: it matches the "arc" of "Search" on the title line.
screen_keys s 'a.c' Enter
search_cursor 2 2
search_node Top
# Literally, the empty answer searches for 'a.c' again.
screen_keys R
session_expect_echo "Using literal strings for searches."
screen_keys s
screen_wait_for "Search [a.c]:"
screen_keys Enter
search_node Intro
search_cursor 8 7
screen_expect_row 7 "Literal a.c text."

# The next node's name matches: the point lands in its header line.
screen_keys s second Enter
search_node Second
search_cursor 26 0
# From the last nodes around to Top, with the note.
screen_keys s alpha Enter
search_node Top
search_cursor 9 5
session_expect_echo "Search continued from the beginning of the document."

# A count of 2 goes to the second occurrence, "{" searches back once.
screen_keys Escape 2 s beta Enter
search_node Second
search_cursor 17 5
screen_keys '{'
search_node Intro
search_cursor 18 5

# An upper-case letter makes the search case-sensitive.
screen_keys s ALPHA Enter
session_expect_echo "Search failed."
search_node Intro
search_cursor 18 5
screen_keys S gamma Enter
session_expect_echo "Search failed."

# A regular expression that does not compile is reported alone.
screen_keys R s '(' Enter
session_expect_echo "regexp error: Unmatched ( or \\("
search_node Intro
search_quit
exit 0
