# In a UTF-8 locale a character of several bytes typed into an incremental
# search joins the string whole, as in a read, and is shown as itself; one
# DEL takes it out whole, C-q quotes one whole character, and none of its
# bytes runs as a command, in a regexp or a literal search.
. "$SRCDIR/tests/screen/searchlib.sh"
locale -a 2>/dev/null | grep -qix 'c.utf-\?8' || {
  echo "no C.UTF-8 locale; skipping" >&2
  exit 77
}

# The node's text row reads "Wide 漢字 and café, e<U+0301> too.": the
# ideographs take two columns each, the cursor standing on the second, and
# the second accent is a mark.
screen_start 80 24 env LC_ALL=C.UTF-8 INFOPATH="$SRCDIR/tests/fixtures/session" HOME="$SCREEN_DIR" \
  "$BINDIR/info" --file=narrow --node=Wide
session_expect_node Wide narrow.info
screen_keys C-s
session_expect_echo "Regexp I-search:"
screen_keys -l 'é'
session_expect_echo "Regexp I-search: é"
search_cursor 18 2
screen_keys BSpace
session_expect_echo "Regexp I-search:"
search_cursor 0 0
# Taken back, the search goes on from where the step began, not from the
# match undone.
screen_keys -l '漢字'
session_expect_echo "Regexp I-search: 漢字"
search_cursor 9 2
screen_keys BSpace
session_expect_echo "Regexp I-search: 漢"
search_cursor 8 2
# A character the node lacks fails as any other; its bytes run nothing.
screen_keys -l '中'
session_expect_echo "Failing Regexp I-search: 漢中"
screen_keys BSpace
session_expect_echo "Regexp I-search: 漢"
screen_keys C-q
screen_keys -l '字'
session_expect_echo "Regexp I-search: 漢字"
search_cursor 9 2
screen_keys Enter
screen_expect_row 23 ""
session_expect_node Wide narrow.info
search_cursor 9 2

# A literal search moves on by the bytes each character adds.
screen_keys R
screen_keys C-s
session_expect_echo "I-search:"
screen_keys -l 'caf'
search_cursor 17 2
screen_keys -l 'é'
session_expect_echo "I-search: café"
search_cursor 18 2
screen_keys BSpace
session_expect_echo "I-search: caf"
search_cursor 17 2
screen_keys Escape
screen_expect_row 23 ""
session_expect_node Wide narrow.info
search_quit
exit 0
