# 80x24: text rows 0-21 with wrap and printed forms, the mode line on row 22
# in inverse video, the echo area on row 23; q ends with status 0.
. "$SRCDIR/tests/screen/screenlib.sh"
sample=$SRCDIR/tests/fixtures/screen/sample.txt
modeline="-----Info: (sample.txt)Top, 61 lines --Top--$(printf -- '-%.0s' $(seq 36))"

screen_start 80 24 "$BINDIR/screen-driver" "$sample"
screen_wait_for "Screen driver ready."
screen_settle
screen_expect_row 0 "Line 01 of the sample text."
screen_expect_row 4 "Line 05 is long: $(printf 'abcdefghij%.0s' 1 2 3 4 5 6)ab\\"
screen_expect_row 5 "cdefghijabcdefghijabcdefghijEND"
screen_expect_row 8 "Line 08 has     a TAB and a control byte ^A here."
screen_expect_row 21 "Line 21 of the sample text."
screen_expect_row 22 "$modeline"
screen_expect_row 23 "Screen driver ready."
case "$(screen_row 22 -e)" in
  $'\e[7m'*) ;;
  *) screen_fail "the mode line is not in inverse video: $(screen_row 22 -e | od -c | head -2)" ;;
esac
case "$(screen_row 21 -e)" in
  *$'\e['*) screen_fail "a text row has video attributes" ;;
esac

screen_keys n
screen_wait_for "lines -- 1%--"
screen_expect_row 0 "Line 02 of the sample text."
screen_expect_row 21 "Line 22 of the sample text."
screen_keys q
status=$(screen_wait_exit)
[ "$status" = 0 ] || screen_fail "status $status after q"
