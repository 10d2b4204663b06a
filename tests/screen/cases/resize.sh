# Resizes redraw the whole screen: 80x24 -> 100x30 -> 80x24, then down to
# 80x3, where nothing but the cleared screen shows, and back to 80x24 with
# the window at its full height again; the driver stays alive throughout.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt

modeline() {  # modeline COLS LINES
  local text="-----Info: (sample.txt)Top, $2 lines --Top--"
  printf '%s%s' "$text" "$(printf '%*s' $(($1 - ${#text})) '' | tr ' ' '-')"
}

screen_start 80 24 "$BINDIR/screen-driver" "$sample"
screen_wait_for "Screen driver ready."
screen_settle

screen_resize 100 30
screen_wait_for "$(modeline 100 61)"
screen_settle
screen_expect_row 0 "Line 01 of the sample text."
screen_expect_row 4 "Line 05 is long: $(printf 'abcdefghij%.0s' 1 2 3 4 5 6 7 8)ab\\"
screen_expect_row 27 "Line 27 of the sample text."
screen_expect_row 28 "$(modeline 100 61)"
case "$(screen_row 28 -e)" in
  $'\e[7m'*) ;;
  *) screen_fail "the mode line at 100x30 is not in inverse video" ;;
esac

screen_resize 80 24
screen_wait_for "$(modeline 80 61)"
screen_settle
screen_expect_row 4 "Line 05 is long: $(printf 'abcdefghij%.0s' 1 2 3 4 5 6)ab\\"
screen_expect_row 21 "Line 21 of the sample text."
screen_expect_row 22 "$(modeline 80 61)"
[ "$(screen_capture | wc -l)" -eq 24 ] || screen_fail "not 24 rows"

screen_resize 80 3
_blank() { [ -z "$(screen_capture | tr -d ' \n')" ]; }
_screen_poll "a cleared 3-row screen" _blank
screen_settle
screen_alive || screen_fail "the driver died at 80x3"

screen_resize 80 24
screen_wait_for "$(modeline 80 61)"
screen_settle
screen_alive || screen_fail "the driver died after 80x3"
screen_expect_row 0 "Line 01 of the sample text."
screen_expect_row 21 "Line 21 of the sample text."
screen_expect_row 22 "$(modeline 80 61)"

screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
