# The index-search message names the key of next-index-match; a key text
# holding "%" shows as it is and does not upset the rest of the message.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start_keyed $'#info\n% next-index-match\n' "$SESSION_FIXTURES" search
search_node Top
screen_keys i foo Enter
search_node Intro
session_expect_echo "Found \`foo' in Index. (\`%' tries to find next.)"
screen_keys %
search_node Second
session_expect_echo "Found \`foo <1>' in Index. (\`%' tries to find next.)"
search_quit
exit 0
