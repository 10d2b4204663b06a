// Reads through the nested command loop, with keys typed ahead.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "commands/motion.h"
#include "echo_support.h"
#include "keys/keymap.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/loop.h"
#include "support/session.h"

namespace {

// M-C-g aborts like C-g, without emptying the keys typed ahead.
const std::string abort_key = "\x87";

struct Answer {
  explicit Answer(char *text) : value(text) {}
  ~Answer() { free(value); }
  char *value;
};

using ReaderTest = EchoTest;

struct ReadCase {
  const char *keys;
  const char *expected;  // null: the read was aborted
};

TEST_F(ReaderTest, KeysGiveTheAnswer)
{
  const ReadCase cases[] = {
      {"hello\r", "hello"},
      {"\r", ""},
      {"\n", ""},
      {"ab\x02"
       "c\r",
       "acb"},  // C-b moves back over one byte
      {"abc\x01x\x05y\r", "xabcy"},
      {"abc\x7f\r", "ab"},
      {"word one\x1b"
       "b\x0b\r",
       "word "},            // M-b then C-k
      {"xy\x07", nullptr},  // C-g empties, the second ends the read
      {"\x87", nullptr},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.keys);
    std::string keys = c.keys;
    if (!c.expected && keys != abort_key)
      keys += abort_key;
    type(keys);
    Answer got(info_read_in_echo_area(windows, "Prompt: "));
    if (!c.expected) {
      EXPECT_EQ(got.value, nullptr);
    } else {
      ASSERT_NE(got.value, nullptr);
      EXPECT_STREQ(got.value, c.expected);
    }
    EXPECT_EQ(active_window, windows);
    EXPECT_EQ(info_aborted_echo_area, 0);
  }
}

TEST_F(ReaderTest, AbortOnAnAnswerEmptiesItAndTheReadGoesOn)
{
  type("abc" + abort_key + "d\r");
  Answer got(info_read_in_echo_area(windows, "Q: "));
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "d");
}

TEST_F(ReaderTest, TheLineShowsPromptAndAnswer)
{
  type("ok\r");
  Answer got(info_read_in_echo_area(windows, "Name: "));
  EXPECT_EQ(std::string(input_line, static_cast<size_t>(input_line_end)), "Name: ok");
  EXPECT_EQ(input_line_beg, 6);
  EXPECT_EQ(the_echo_area->node, &input_line_node);
}

TEST_F(ReaderTest, AFullLineRefusesMoreBytes)
{
  type(std::string(300, 'x') + "\r");
  Answer got(info_read_in_echo_area(windows, "P: "));
  ASSERT_NE(got.value, nullptr);
  EXPECT_EQ(strlen(got.value), static_cast<size_t>(EA_MAX_INPUT - 3));
}

TEST_F(ReaderTest, ALongPromptIsShortenedAndLeavesRoomForAnAnswer)
{
  std::string prompt = "Menu item (" + std::string(400, 'd') + "): ";
  type("answer\r");
  Answer got(info_read_in_echo_area(windows, prompt.c_str()));
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "answer");
  std::string shown(input_line, static_cast<size_t>(input_line_beg));
  EXPECT_LE(shown.size(), 160u);
  EXPECT_EQ(shown.substr(0, 11), "Menu item (");
  EXPECT_EQ(shown.substr(shown.size() - 3), "): ");
  EXPECT_NE(shown.find("..."), std::string::npos);
}

struct PromptCase {
  std::string prompt;
  std::string shown;  // as the line shows it
};

TEST_F(ReaderTest, APromptWiderThanTheEchoAreaIsShortenedInTheMiddle)
{
  ASSERT_EQ(the_echo_area->width, 80u);
  const PromptCase cases[] = {
      {"Name: ", "Name: "},
      {std::string(54, 'p'), std::string(54, 'p')},  // a third of the row stays free
      {std::string(55, 'p'), std::string(31, 'p') + "..." + std::string(20, 'p')},
      {"Menu item (" + std::string(100, 'd') + "): ",
       "Menu item (" + std::string(20, 'd') + "..." + std::string(17, 'd') + "): "},
      // A control byte shows in two columns, "^A".
      {"Menu item (" + std::string(40, '\x01') + "): ",
       "Menu item (" + std::string(10, '\x01') + "..." + std::string(8, '\x01') + "): "},
  };
  for (const PromptCase &c : cases) {
    SCOPED_TRACE(c.prompt);
    type("a\r");
    Answer got(info_read_in_echo_area(windows, c.prompt.c_str()));
    EXPECT_EQ(std::string(input_line, static_cast<size_t>(input_line_beg)), c.shown);
  }
}

TEST_F(ReaderTest, ACharacterOfSeveralBytesIsTypedWhole)
{
  Utf8Ctype utf8;
  if (!utf8.available)
    GTEST_SKIP() << "no UTF-8 locale";
  const ReadCase cases[] = {
      {"caf\xc3\xa9\r", "caf\xc3\xa9"},
      // After a count the character still goes in whole, and once.
      {"\x15\xc3\xa9\r", "\xc3\xa9"},
      {"\x1b"
       "3\xe6\xbc\xa2\r",
       "\xe6\xbc\xa2"},
      // C-q quotes one whole character, and no key after it.
      {"\x11\xe6\xbc\xa2\r", "\xe6\xbc\xa2"},
      {"\x11\xc3\x01x\r", "x\xc3"},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.keys);
    type(c.keys);
    Answer got(info_read_in_echo_area(windows, "Text: "));
    ASSERT_NE(got.value, nullptr);
    EXPECT_STREQ(got.value, c.expected);
  }
}

// The way next-window leaves the echo area during a read.
void
to_text_window(WINDOW *, int, unsigned char)
{
  active_window = windows;
}
InfoCommand to_text_command = {to_text_window, "to-text", nullptr, nullptr};

// A command that asks its own question while another read runs.
std::string inner_answer;
void
nested_read(WINDOW *window, int, unsigned char)
{
  char *got = info_read_in_echo_area(window, "Inner: ");
  inner_answer = got ? got : "(null)";
  free(got);
}
InfoCommand nested_command = {nested_read, "nested", nullptr, nullptr};
void
to_echo_area(WINDOW *, int, unsigned char)
{
  active_window = the_echo_area;
}
InfoCommand to_echo_command = {to_echo_area, "to-echo", nullptr, nullptr};

// Binds keys for one test and puts the old bindings back afterwards.
struct Binding {
  Binding(Keymap map, unsigned char key, InfoCommand *command) : map(map), key(key), saved(map[key])
  {
    map[key].type = KE_COMMAND;
    map[key].function = command;
  }
  ~Binding() { map[key] = saved; }
  Keymap map;
  unsigned char key;
  KEYMAP_ENTRY saved;
};

TEST_F(ReaderTest, AReadInsideAReadRestoresTheOuterOne)
{
  Binding leave(echo_area_keymap, 0x0f, &to_text_command);
  Binding ask(info_keymap, 'N', &nested_command);
  Binding back(info_keymap, 'E', &to_echo_command);
  // Outer "abc" with point before "c"; from the text window a second
  // question is answered "inside"; back in the echo area "X" goes in.
  type(std::string("abc\x02\x0f") + "N" + "inside\r" + "E" + "X\r");
  Answer got(info_read_in_echo_area(windows, "Outer: "));
  EXPECT_EQ(inner_answer, "inside");
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "abXc");
  EXPECT_EQ(std::string(input_line, static_cast<size_t>(input_line_beg)), "Outer: ");
  EXPECT_EQ(active_window, windows);
}

TEST_F(ReaderTest, QuitDuringAReadEndsItWithTheLineAsItStands)
{
  Binding leave(echo_area_keymap, 0x0f, &to_text_command);
  type("ab\x0fq");
  Answer got(info_read_in_echo_area(windows, "P: "));
  EXPECT_EQ(quit_info_immediately, 1);
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "ab");
  EXPECT_EQ(active_window, windows);
  quit_info_immediately = 0;
  info_last_executed_command = nullptr;
}

TEST_F(ReaderTest, NotesStandAfterTheAnswerAndLeaveItUnchanged)
{
  edit("Find: ", "text", 2);
  echo_area_is_active = 1;
  type("x");  // a key is waiting, so the note does not pause
  inform_in_echo_area("Careful\nsecond line");
  EXPECT_EQ(answer(), "text");
  EXPECT_EQ(point(), 2);
  std::string after(input_line + input_line_end, 10);
  EXPECT_EQ(after, std::string("\n") + std::string(9, ' '));
  echo_area_is_active = 0;
}

TEST_F(ReaderTest, ANoteIsCutToTheLineAndShowsOnlyItsFirstLine)
{
  struct NoteCase {
    std::string answer;
    std::string message;
    std::string shown;  // from the end of the answer up to the NUL
  };
  const NoteCase cases[] = {
      {"a", "\nhidden", " []\n"},
      {"a", "", " []\n"},
      {std::string(200, 'a'), std::string(100, 'm'), " [" + std::string(46, 'm') + "]\n"},
      // A full line leaves room for no note at all.
      {std::string(EA_MAX_INPUT - 6, 'a'), "message", " "},
  };
  for (const NoteCase &c : cases) {
    SCOPED_TRACE(c.message);
    edit("Find: ", c.answer);
    echo_area_is_active = 1;
    echo_area_write_note(c.message.c_str());
    EXPECT_EQ(answer(), c.answer);
    const char *start = input_line + input_line_end;
    const void *nul = memchr(start, '\0', static_cast<size_t>(EA_MAX_INPUT + 2 - input_line_end));
    ASSERT_NE(nul, nullptr) << "the note ran past the line";
    EXPECT_EQ(std::string(start, static_cast<const char *>(nul)), c.shown);
    echo_area_initialize_node();
    echo_area_is_active = 0;
  }
}

TEST_F(ReaderTest, ANoteWithNoReadActiveStandsAlone)
{
  edit("Old: ", "text");
  echo_area_write_note("Footnotes");
  EXPECT_EQ(std::string(input_line, 12), "[Footnotes]\n");
}

TEST_F(ReaderTest, DeletingTheCallingWindowMovesTheReadToTheFirstWindow)
{
  active_window = windows;
  WINDOW *second = window_make_window(&node);
  ASSERT_NE(second, nullptr);
  static WINDOW *doomed;
  doomed = second;
  struct Delete {
    static void run(WINDOW *, int, unsigned char) { info_delete_window_internal(doomed); }
  };
  static InfoCommand delete_command = {Delete::run, "delete", nullptr, nullptr};
  Binding kill(echo_area_keymap, 0x10, &delete_command);
  type("ok\x10\r");
  Answer got(info_read_in_echo_area(second, "Q: "));
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "ok");
  EXPECT_EQ(windows->next, nullptr);
  EXPECT_EQ(calling_window, windows);
  EXPECT_EQ(active_window, windows);
}

// The record a read leaves outlives the read but not its window, however
// the window goes: an abort key bound among the text keys, typed while the
// line still holds the last answer, finds no window to go back to.
TEST_F(ReaderTest, AWindowGoneAfterTheReadLeavesNoRecordOfIt)
{
  const struct {
    const char *how;
    void (*remove)(WINDOW *);
  } cases[] = {
      {"deleted", [](WINDOW *w) { info_delete_window_internal(w); }},
      {"dropped by a resize", [](WINDOW *) { window_new_screen_size(80, 6); }},
  };
  Binding abort_key(info_keymap, 'z', InfoCmd(ea_abort));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    reset_session_state(80, 24);
    window_set_node_of_window(windows, &node);
    WINDOW *first = windows;
    ASSERT_NE(window_make_window(&node), nullptr);
    active_window = first;
    type("ok\r");
    WINDOW *asker = first;
    Answer got(info_read_in_echo_area(asker, "Q: "));
    ASSERT_NE(got.value, nullptr);
    ASSERT_EQ(calling_window, first);

    c.remove(first);
    ASSERT_NE(windows, first);
    EXPECT_EQ(windows->next, nullptr);
    EXPECT_EQ(calling_window, nullptr);
    active_window = windows;
    info_dispatch_on_key('z', info_keymap);
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(active_window, windows);
    EXPECT_EQ(info_aborted_echo_area, 0);
  }
}

TEST_F(ReaderTest, AQuestionFromTheEchoAreaGoesBackToTheOuterRead)
{
  Binding ask(echo_area_keymap, 0x0e, &nested_command);
  type("ab\x0e"
       "inner\r"
       "c\r");
  Answer got(info_read_in_echo_area(windows, "Outer: "));
  EXPECT_EQ(inner_answer, "inner");
  ASSERT_NE(got.value, nullptr);
  EXPECT_STREQ(got.value, "abc");
  EXPECT_EQ(active_window, windows);
}

}  // namespace
