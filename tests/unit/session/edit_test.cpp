// The editing commands on the line, one command at a time, and the kill
// ring they share.
#include <cstdlib>
#include <string>

#include "echo_support.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/edit.h"
#include "session/loop.h"

namespace {

// Runs single commands on a line set up by edit, without a read loop. Every test starts with an
// empty kill ring and with the echo area active, because the ring and these flags are globals that
// outlast a test.
class EditTest : public EchoTest {
 protected:
  void SetUp() override
  {
    EchoTest::SetUp();
    // The ring owns its strings, so entries left by an earlier test are freed before the index is
    // set to zero.
    for (int i = 0; i < kill_ring_index; i++)
      free(kill_ring[i]);
    kill_ring_index = 0;
    kill_ring_loc = 0;
    echo_area_is_active = 1;
    active_window = the_echo_area;
  }
  void TearDown() override
  {
    // This has to come before the base TearDown, which fails the test if the echo area is still
    // active.
    echo_area_is_active = 0;
    active_window = windows;
    EchoTest::TearDown();
  }
  // Runs a command as the loop would: the kill counter is reset after a
  // command that did not kill, and the command is remembered.
  static void run(COMMAND_FUNCTION *command, int count = 1, unsigned char key = 0,
                  int explicit_arg = 0)
  {
    // A kill is recognised by the counter having changed while the command ran. An unchanged
    // counter is set to zero, which ends the run of kills, so the next kill starts an entry of its
    // own.
    int kills = echo_area_last_command_was_kill;
    info_explicit_arg = explicit_arg;
    command(the_echo_area, count, key);
    info_explicit_arg = 0;
    if (echo_area_last_command_was_kill == kills)
      echo_area_last_command_was_kill = 0;
    // Stored after the call, so that a command such as ea_yank_pop still sees its predecessor
    // while it runs.
    ea_last_executed_command = command;
  }
};

// One command applied to one line. Both points are byte offsets into the answer, so the prompt's
// length does not matter, and explicit_arg tells a typed count of 1 from the default 1.
struct EditCase {
  const char *name;
  const char *answer;  // before
  int point;           // before, from the start of the answer
  COMMAND_FUNCTION *command;
  int count;
  int explicit_arg;
  const char *expected;
  int expected_point;
};

// Words end at punctuation: from 0 in "one, two three", two words forward stop at 8, just after
// "two". Transposing with a count carries one byte along: "abcd" at 1 with count 3 moves the "a"
// past "b", "c" and "d" to give "bcda". A fourth step is already at the end, so it swaps the last
// two bytes and gives "bcad".
const EditCase edit_cases[] = {
    {"forward", "abcd", 1, ea_forward, 2, 0, "abcd", 3},
    {"forward stops at end", "abcd", 1, ea_forward, 99, 1, "abcd", 4},
    {"forward by a negative count goes back", "abcd", 3, ea_forward, -2, 1, "abcd", 1},
    {"backward stops at the answer's start", "abcd", 2, ea_backward, 9, 1, "abcd", 0},
    {"each byte is a character in the C locale", "\xc3\xa9", 0, ea_forward, 1, 0, "\xc3\xa9", 1},
    {"beginning of line", "abcd", 2, ea_beg_of_line, 1, 0, "abcd", 0},
    {"end of line", "abcd", 2, ea_end_of_line, 1, 0, "abcd", 4},
    {"forward word", "one, two three", 0, ea_forward_word, 2, 1, "one, two three", 8},
    {"forward word from inside a word", "one two", 1, ea_forward_word, 1, 0, "one two", 3},
    {"backward word", "one, two three", 14, ea_backward_word, 2, 1, "one, two three", 5},
    {"backward word negative", "one two", 0, ea_backward_word, -1, 1, "one two", 3},
    {"delete one byte", "abcd", 1, ea_delete, 1, 0, "acd", 1},
    {"delete at end does nothing", "abcd", 4, ea_delete, 1, 0, "abcd", 4},
    {"delete with a count", "abcdef", 1, ea_delete, 3, 1, "aef", 1},
    {"rubout one byte", "abcd", 2, ea_rubout, 1, 0, "acd", 1},
    {"rubout at the start does nothing", "abcd", 0, ea_rubout, 1, 0, "abcd", 0},
    {"rubout with a count stops at the start", "abcd", 2, ea_rubout, 5, 1, "cd", 0},
    {"insert once whatever the count", "ac", 1, ea_insert, 4, 1, "abc", 2},
    {"tab insert", "ac", 1, ea_tab_insert, 1, 0, "a\tc", 2},
    {"transpose in the middle", "abcd", 1, ea_transpose_chars, 1, 0, "bacd", 2},
    {"transpose at end", "abcd", 4, ea_transpose_chars, 1, 0, "abdc", 4},
    {"transpose twice at end undoes it", "abcd", 4, ea_transpose_chars, 2, 1, "abcd", 4},
    {"transpose at the start does nothing", "abcd", 0, ea_transpose_chars, 3, 1, "abcd", 0},
    {"transpose drags a byte to the end", "abcd", 1, ea_transpose_chars, 3, 1, "bcda", 4},
    {"transpose goes on at the end", "abcd", 1, ea_transpose_chars, 4, 1, "bcad", 4},
    {"transpose backward", "abcd", 3, ea_transpose_chars, -2, 1, "adbc", 1},
    {"transpose of one byte does nothing", "a", 1, ea_transpose_chars, 1, 0, "a", 1},
    {"kill line", "abcd", 1, ea_kill_line, 1, 0, "a", 1},
    {"kill line backward by a negative count", "abcd", 3, ea_kill_line, -1, 1, "d", 0},
    {"backward kill line", "abcd", 3, ea_backward_kill_line, 1, 0, "d", 0},
    {"kill word", "one two", 0, ea_kill_word, 1, 0, " two", 0},
    {"backward kill word", "one two", 7, ea_backward_kill_word, 1, 0, "one ", 4},
    {"backward kill word at the start does nothing", "one", 0, ea_backward_kill_word, 1, 0, "one",
     0},
};

TEST_F(EditTest, CommandsEditTheAnswerOnly)
{
  for (const EditCase &c : edit_cases) {
    SCOPED_TRACE(c.name);
    edit("Prompt: ", c.answer, c.point);
    // The insert command takes the byte to insert from its key; the other commands in the table
    // are run with key 0.
    unsigned char key = c.command == ea_insert ? 'b' : 0;
    run(c.command, c.count, key, c.explicit_arg);
    EXPECT_EQ(answer(), c.expected);
    EXPECT_EQ(point(), c.expected_point);
    // The prompt is eight bytes long; a command that ran past the answer's start would damage it.
    EXPECT_EQ(std::string(input_line, 8), "Prompt: ");
  }
}

// In a multibyte locale the steps are whole characters, so no step ends
// inside one.
const EditCase utf8_cases[] = {
    {"forward over two bytes", "\xc3\xa9x", 0, ea_forward, 1, 0, "\xc3\xa9x", 2},
    {"forward by a count", "\xe6\xbc\xa2\xc3\xa9x", 0, ea_forward, 2, 1, "\xe6\xbc\xa2\xc3\xa9x",
     5},
    {"backward over three bytes", "a\xe6\xbc\xa2", 4, ea_backward, 1, 0, "a\xe6\xbc\xa2", 1},
    {"delete one character", "\xc3\xa9x", 0, ea_delete, 1, 0, "x", 0},
    {"delete with an explicit one",
     "\xe6\xbc\xa2"
     "b",
     0, ea_delete, 1, 1, "b", 0},
    {"rubout one character", "caf\xc3\xa9", 5, ea_rubout, 1, 0, "caf", 3},
    {"rubout by a count", "a\xc3\xa9\xe6\xbc\xa2", 6, ea_rubout, 2, 1, "a", 1},
    // "e" with U+0301 after it shows as one character, and is one step.
    {"backward over a letter and its mark", "xe\xcc\x81", 4, ea_backward, 1, 0, "xe\xcc\x81", 1},
    {"forward over a letter and its mark", "e\xcc\x81x", 0, ea_forward, 1, 0, "e\xcc\x81x", 3},
    {"forward over a letter and two marks", "e\xcc\x81\xcc\xa3x", 0, ea_forward, 1, 0,
     "e\xcc\x81\xcc\xa3x", 5},
    {"backward from inside the marks", "xe\xcc\x81\xcc\xa3", 4, ea_backward, 1, 0,
     "xe\xcc\x81\xcc\xa3", 1},
    {"rubout of a letter and its mark", "xe\xcc\x81", 4, ea_rubout, 1, 0, "x", 1},
    {"delete of a letter and its mark", "e\xcc\x81x", 0, ea_delete, 1, 0, "x", 0},
    {"delete with a count kills the marks too", "e\xcc\x81xy", 0, ea_delete, 2, 1, "y", 0},
    {"a mark at the start is a step of its own", "\xcc\x81x", 0, ea_forward, 1, 0, "\xcc\x81x", 2},
    {"transpose moves a letter with its mark", "e\xcc\x81x", 3, ea_transpose_chars, 1, 0,
     "xe\xcc\x81", 4},
};

// Points remain byte offsets here while counts are in characters. "e" with U+0301 takes three
// bytes, so one step forward from 0 ends at 3.
TEST_F(EditTest, InAMultibyteLocaleStepsAreWholeCharacters)
{
  // The locale is set back when this object goes out of scope, on the skip path too.
  Utf8Ctype utf8;
  if (!utf8.available)
    GTEST_SKIP() << "no UTF-8 locale";
  for (const EditCase &c : utf8_cases) {
    SCOPED_TRACE(c.name);
    edit("Prompt: ", c.answer, c.point);
    run(c.command, c.count, 0, c.explicit_arg);
    EXPECT_EQ(answer(), c.expected);
    EXPECT_EQ(point(), c.expected_point);
  }
}

TEST_F(EditTest, QuotedInsertTakesTheNextKeyAsItIs)
{
  edit("P: ", "ab", 1);
  // The key is queued first because the command itself reads it. The count of 3 still leaves a
  // single inserted byte.
  type("\x01");
  run(ea_quoted_insert, 3);
  EXPECT_EQ(answer(), "a\x01"
                      "b");
  EXPECT_EQ(point(), 2);
}

TEST_F(EditTest, AFullLineRefusesInsertion)
{
  // The limit covers the prompt as well: "P: " takes three bytes, so this answer fills the line to
  // the last byte.
  std::string full(EA_MAX_INPUT - 3, 'x');
  edit("P: ", full);
  run(ea_insert, 1, 'y');
  EXPECT_EQ(answer(), full);
}

TEST_F(EditTest, DeleteWithAnExplicitOneKillsTheByte)
{
  edit("P: ", "abc", 1);
  // The final 1 marks the count as typed, which sends the deleted byte to the kill ring; the yank
  // below brings it back.
  run(ea_delete, 1, 0, 1);
  EXPECT_EQ(answer(), "ac");
  run(ea_yank);
  EXPECT_EQ(answer(), "abc");
}

TEST_F(EditTest, DeleteWithoutAnArgumentKillsNothing)
{
  edit("P: ", "abc", 1);
  run(ea_delete);
  EXPECT_EQ(kill_ring_index, 0);
}

TEST_F(EditTest, KillsInARowJoinInTheOrderTheTextStood)
{
  edit("P: ", "alpha beta gamma");
  // The first kill takes "gamma" and the second "beta ", which must be put in front of it to give
  // "beta gamma".
  run(ea_backward_kill_word);
  run(ea_backward_kill_word);
  EXPECT_EQ(answer(), "alpha ");
  ASSERT_EQ(kill_ring_index, 1);
  EXPECT_STREQ(kill_ring[0], "beta gamma");
  run(ea_yank);
  EXPECT_EQ(answer(), "alpha beta gamma");
}

TEST_F(EditTest, ForwardKillsAppend)
{
  edit("P: ", "one two three", 0);
  // Here the second kill takes " two", which goes after "one".
  run(ea_kill_word);
  run(ea_kill_word);
  ASSERT_EQ(kill_ring_index, 1);
  EXPECT_STREQ(kill_ring[0], "one two");
}

TEST_F(EditTest, AKillAtTheEndAddsAnEmptyEntry)
{
  edit("P: ", "abc");
  run(ea_kill_line);
  ASSERT_EQ(kill_ring_index, 1);
  EXPECT_STREQ(kill_ring[0], "");
  // This kill directly follows another, so it joins the empty entry and the count stays at 1.
  run(ea_kill_line);
  EXPECT_EQ(kill_ring_index, 1);
}

TEST_F(EditTest, YankPopStepsBackAndWraps)
{
  edit("P: ", "");
  for (const char *word : {"first", "second", "third"}) {
    edit("P: ", word);
    run(ea_backward_kill_line);
    run(ea_end_of_line);  // so that the next kill makes its own entry
  }
  ASSERT_EQ(kill_ring_index, 3);
  // Point lies between the brackets, so they show that a pop replaces exactly the yanked text and
  // nothing around it.
  edit("P: ", "<>", 1);
  run(ea_yank);
  EXPECT_EQ(answer(), "<third>");
  run(ea_yank_pop);
  EXPECT_EQ(answer(), "<second>");
  run(ea_yank_pop);
  EXPECT_EQ(answer(), "<first>");
  // "first" is the oldest of the three entries, so this pop wraps round to the newest.
  run(ea_yank_pop);
  EXPECT_EQ(answer(), "<third>");
}

TEST_F(EditTest, YankPopAfterAnotherCommandDoesNothing)
{
  edit("P: ", "word");
  run(ea_backward_kill_line);
  run(ea_yank);
  // Any command between the yank and the pop will do; this one changes only the point, so the text
  // shows whether the pop did anything.
  run(ea_beg_of_line);
  run(ea_yank_pop);
  EXPECT_EQ(answer(), "word");
}

TEST_F(EditTest, YankPopRemovesOnlyWhatACutShortYankInserted)
{
  edit("P: ", std::string(20, 'k'));
  run(ea_backward_kill_line);
  run(ea_end_of_line);
  edit("P: ", "short");
  run(ea_backward_kill_line);
  run(ea_end_of_line);
  // Room for 5 more bytes: the yank of "short" fits, then the pop brings
  // the long entry, which is cut short by the full line.
  std::string base(EA_MAX_INPUT - 3 - 5, 'x');
  edit("P: ", base);
  run(ea_yank);
  EXPECT_EQ(answer(), base + "short");
  run(ea_yank_pop);
  EXPECT_EQ(answer(), base + "kkkkk");
  // Only 5 of the 20 bytes went in, so the pop must remove 5. Removing the entry's full length
  // would also take 15 bytes of the base.
  run(ea_yank_pop);
  EXPECT_EQ(answer(), base + "short");
}

TEST_F(EditTest, TheRingHoldsAtMostFifteenEntries)
{
  for (int i = 0; i < 20; i++) {
    edit("P: ", "kill" + std::to_string(i));
    run(ea_backward_kill_line);
    run(ea_end_of_line);
  }
  // Of the twenty kills the last fifteen remain, "kill5" to "kill19", and kill_ring_loc is at the
  // newest.
  EXPECT_EQ(kill_ring_index, 15);
  EXPECT_STREQ(kill_ring[kill_ring_loc], "kill19");
  edit("P: ", "");
  run(ea_yank);
  EXPECT_EQ(answer(), "kill19");
  run(ea_yank_pop);
  EXPECT_EQ(answer(), "kill18");
}

TEST_F(EditTest, AbortOnAnEmptyAnswerEndsTheRead)
{
  edit("P: ", "");
  run(ea_abort);
  EXPECT_EQ(info_aborted_echo_area, 1);
  // The flag is a global, so it is cleared here for the second abort to be judged by itself. With
  // text on the line, an abort empties the answer and leaves the flag at 0.
  info_aborted_echo_area = 0;
  edit("P: ", "text");
  run(ea_abort);
  EXPECT_EQ(info_aborted_echo_area, 0);
  EXPECT_EQ(answer(), "");
}

}  // namespace
