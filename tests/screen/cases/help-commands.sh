# Commands by name: M-x with its prompt and counts, a command run by name,
# the refusal of echo-area commands; describe-key, where-is and
# describe-command with their answers in the echo area.
. "$SRCDIR/tests/screen/helplib.sh"

help_start 24
screen_keys M-x
help_expect_echo "M-x"
screen_keys -l "next-n"
screen_keys Enter
help_expect_modeline 22 "(guide.info)Second"
screen_keys C-u M-x
help_expect_echo "4 M-x"
screen_keys C-g
help_expect_echo "Quit"
screen_keys M-1 M-x
help_expect_echo "1 M-x"
screen_keys -l "echo-area-yank"
screen_keys Enter
help_expect_echo "Cannot execute an \`echo-area' command here."
help_expect_modeline 22 "(guide.info)Second"

# describe-key shows what it has read so far, then the binding.
screen_keys M-x
screen_keys -l "describe-key"
screen_keys Enter
help_expect_echo "Describe key:"
screen_keys C-x
help_expect_echo "Describe key: C-x"
screen_keys 2
help_expect_echo "C-x 2 (split-window): Split the current window."
screen_keys M-x
screen_keys -l "describe-key"
screen_keys Enter
help_expect_echo "Describe key:"
screen_keys N
help_expect_echo "N (do-lowercase-version): Run command bound to this key's lowercase variant."
screen_keys M-x
screen_keys -l "describe-key"
screen_keys Enter
help_expect_echo "Describe key:"
screen_keys C-t
help_expect_echo "C-t is undefined."
# The key described did not run: still one window on the same node.
help_expect_modeline 22 "(guide.info)Second"

screen_keys M-x
screen_keys -l "where-is"
screen_keys Enter
help_expect_echo "Where is command:"
screen_keys -l "describe-var"
screen_keys Enter
help_expect_echo "describe-variable can only be invoked via M-x describe-variable."
screen_keys M-x
screen_keys -l "where-is"
screen_keys Enter
screen_keys -l "quit"
screen_keys Enter
help_expect_echo "quit can be invoked via q."

screen_keys M-x
screen_keys -l "describe-command"
screen_keys Enter
help_expect_echo "Describe command:"
screen_keys -l "prev-node"
screen_keys Enter
help_expect_echo "prev-node: Select the Prev node."
help_quit
exit 0
