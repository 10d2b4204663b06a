# Index search: exact entries first, then entries that contain the string
# with the matched part re-cased, the line of the entry, the end of the
# matches, an empty answer for the index node, no match at all; the virtual
# index; and --index-search found and not found.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start search
search_node Top
screen_keys i
session_expect_echo "Index entry:"
screen_keys foo Enter
search_node Intro
session_expect_echo "Found \`foo' in Index. (\`,' tries to find next.)"
# "(line 6)": the node's sixth line, its header being the first.
search_cursor 0 5
screen_keys ,
search_node Second
session_expect_echo "Found \`foo <1>' in Index. (\`,' tries to find next.)"
screen_keys ,
search_node Intro
session_expect_echo "Found \`FOObar' in Index. (\`,' tries to find next.)"
screen_keys ,
search_node Second
session_expect_echo "Found \`xfoo' in Index. (\`,' tries to find next.)"
screen_keys ,
session_expect_echo "No more index entries containing \`foo'."
search_node Second

screen_keys i Enter
search_node Index
screen_keys i zzz Enter
session_expect_echo "No index entries containing \`zzz'."

# The virtual index lists the entries that contain the topic.
screen_keys I oo Enter
search_node "Index for \`oo'" search
screen_expect_row 0 "File: search,  Node: Index for \`oo',  Up: Top"
screen_expect_row 5 "Index entries that match \`oo':"
screen_expect_row 9 "* foo:                                   Intro.               (line    6)"
screen_expect_row 12 "* xFoo:                                  Second.              (line    0)"
screen_expect_row 13 ""
# Its items lead into the document, to the line of their note.
screen_keys m foo Enter
search_node Intro
search_cursor 0 5
screen_keys l
search_node "Index for \`oo'" search
screen_keys I zzz Enter
session_expect_echo "No index entries containing \`zzz'."
search_quit

# In a document without indices.
screen_new
search_start plain
search_node Top plain.info
screen_keys i
session_expect_echo "No indices found."
screen_keys I
session_expect_echo "No index"
search_quit

# --index-search opens at the entry's node.
screen_new
search_start --index-search foobar search
search_node Intro
session_expect_echo "Found \`foobar' in Index. (\`,' tries to find next.)"
search_quit

# Without a matching entry it ends at once, status 1.
screen_new
SESSION_HOME=$SCREEN_DIR/home
mkdir -p "$SESSION_HOME"
screen_start 80 24 sh -c 'exec "$@" 2>"$0"' "$SCREEN_DIR/stderr" \
  env INFOPATH="$SESSION_FIXTURES" HOME="$SESSION_HOME" "$BINDIR/info" --index-search zzz search
status=$(screen_wait_exit)
[ "$status" = 1 ] || screen_fail "status $status for an entry found nowhere"
[ "$(cat "$SCREEN_DIR/stderr")" = "no index entries found for \`zzz'" ] ||
  screen_fail "stderr: $(cat "$SCREEN_DIR/stderr")"
exit 0
