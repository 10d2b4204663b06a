# The footnotes window: footnotes after the separator line (written in
# capitals), footnotes in a separate node found through a reference, no
# footnotes, removal with a negative count, and automatic footnotes that
# follow the node shown.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start search Intro
search_node Intro
screen_keys Escape C-f
screen_wait_for "-----Info: *Footnotes*, 4 lines --All"
screen_expect_row 18 "*** Footnotes appearing in the node \`Intro' ***"
screen_expect_row 20 "(1) The first footnote of Intro."
screen_expect_row 22 "-----Info: *Footnotes*, 4 lines --All-------------------------------------------"
search_cursor 0 0
# Another node keeps the old footnotes until asked, then shows its own,
# taken from Second-Footnotes without its header line.
screen_keys n
screen_wait_for "-----Info: (search.info)Second, 10 lines"
screen_keys Escape C-f
screen_wait_for "*** Footnotes appearing in the node \`Second' ***"
screen_expect_row 20 "   (1) The footnote of Second."
screen_keys Escape - Escape C-f
screen_settle
screen_expect_row 22 "-----Info: (search.info)Second, 10 lines --All----------------------------------"
screen_keys p p
search_node Top
screen_keys Escape C-f
session_expect_echo "No footnotes in this node."
search_quit

# Automatic footnotes appear and disappear with the node shown.
screen_new
"$BINDIR/keymint" --output "$SCREEN_DIR/auto.key" /dev/stdin <<'KEYS' ||
#var
automatic-footnotes=On
KEYS
  screen_fail "keymint could not compile the setting"
SESSION_HOME=$SCREEN_DIR/home
mkdir -p "$SESSION_HOME"
screen_start 80 24 env KEYMINT="$SCREEN_DIR/auto.key" INFOPATH="$SESSION_FIXTURES" \
  HOME="$SESSION_HOME" "$BINDIR/info" search
search_node Top
screen_keys n
screen_wait_for "-----Info: (search.info)Intro, 13 lines"
screen_wait_for "*** Footnotes appearing in the node \`Intro' ***"
screen_keys n
screen_wait_for "-----Info: (search.info)Second, 10 lines"
screen_wait_for "*** Footnotes appearing in the node \`Second' ***"
# During a read, C-x o through the windows into the echo area keeps the
# footnotes window.
screen_keys s
screen_wait_for "Regexp search"
screen_keys C-x o C-x o C-x o x
session_expect_echo "Regexp search []: x"
screen_settle
_screen_has "*** Footnotes appearing in the node \`Second' ***" ||
  screen_fail "the footnotes window went away during the read"
screen_keys C-g C-g
screen_keys t
search_node Top
screen_settle
screen_capture | grep -qF "Footnotes" && screen_fail "the footnotes window stayed"
search_quit
exit 0
