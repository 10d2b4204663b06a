# describe-variable and set-variable: a choice and an integer, the count
# as the proposed value, and both spellings of scroll-behaviour.
. "$SRCDIR/tests/screen/helplib.sh"

# Asks for the variable NAME through the command COMMAND.
ask_variable() {
  screen_keys M-x
  screen_keys -l "$1"
  screen_keys Enter
  screen_keys -l "$2"
  screen_keys Enter
}

help_start 24
ask_variable describe-variable scroll-behaviour
help_expect_echo "scroll-behaviour (Continuous): Controls what happens when scrolling is requested at the end of a node."
ask_variable describe-variable scroll-step
help_expect_echo "scroll-step (1): The number lines to scroll when the cursor moves out of the window."

ask_variable set-variable scroll-behavior
help_expect_echo "Set scroll-behavior to value (Continuous):"
screen_keys -l "Pa"
screen_keys Tab
help_expect_echo "Set scroll-behavior to value (Continuous): Page Only"
screen_keys Enter
help_expect_echo ""
ask_variable describe-variable scroll-behaviour
help_expect_echo "scroll-behaviour (Page Only): Controls what happens when scrolling is requested at the end of a node."

# The count is the value proposed, and an empty answer takes it.
screen_keys C-u 3 M-x
screen_keys -l "set-variable"
screen_keys Enter
screen_keys -l "min-search-length"
screen_keys Enter
help_expect_echo "Set min-search-length to value (3):"
screen_keys Enter
help_expect_echo ""
ask_variable describe-variable min-search-length
help_expect_echo "min-search-length (3): Minimal length of a search string."
# A count of 1 typed before M-x is proposed too, not the current value.
screen_keys M-1 M-x
screen_keys -l "set-variable"
screen_keys Enter
screen_keys -l "min-search-length"
screen_keys Enter
help_expect_echo "Set min-search-length to value (1):"
screen_keys Enter
help_expect_echo ""
ask_variable describe-variable min-search-length
help_expect_echo "min-search-length (1): Minimal length of a search string."

ask_variable set-variable scroll-step
help_expect_echo "Set scroll-step to value (1):"
screen_keys -l "  12 "
screen_keys Enter
help_expect_echo ""
ask_variable describe-variable scroll-step
help_expect_echo "scroll-step (12): The number lines to scroll when the cursor moves out of the window."
help_quit
exit 0
