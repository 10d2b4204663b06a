# A backward regular-expression search that grows its string stays on the
# match it grew from while that match still begins there: "zo" after "z"
# keeps to the "zombie" behind the point although "zone" is in another node,
# and "abc$" keeps to the "abc" that ends a line.
. "$SRCDIR/tests/screen/searchlib.sh"

search_start -f backward.info -n Zoo
search_node Zoo backward.info
screen_keys C-s z o m b i e Enter
search_cursor 31 6
screen_keys C-r z
session_expect_echo "Regexp I-search backward: z"
search_cursor 25 6
for key in o m b; do
  screen_keys "$key"
  search_node Zoo backward.info
  search_cursor 25 6
done
session_expect_echo "Regexp I-search backward: zomb"
screen_keys Enter
screen_settle
screen_expect_row 23 ""

screen_keys C-s T h e Space e n d Enter
search_cursor 7 8
screen_keys C-r a
session_expect_echo "Regexp I-search backward: a"
search_cursor 22 7
for key in b c '$'; do
  screen_keys "$key"
  search_cursor 22 7
done
session_expect_echo "Regexp I-search backward: abc$"
# Repeating the backward key leaves the match for the one before it.
screen_keys C-r
search_cursor 12 5
session_expect_echo "Regexp I-search backward: abc$"
screen_keys Enter
screen_settle
screen_expect_row 23 ""
search_quit
exit 0
