/*
 * Feeds bytes to the input code from a pipe in place of standard input, from a key file or
 * straight into the typeahead ring, and checks which keys come out and in what order. Other tests
 * read back the dribble file to see which keys were recorded. The input state is global, so the
 * fixture resets it before and after each test and gives standard input back at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "screen/display.h"
#include "session/input.h"
#include "support/files.h"

namespace {

const unsigned char control_g = 0x07;

// Every test starts with an empty ring, no pushed-back key, no streams.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override
  {
    reset();
    if (saved_stdin_ >= 0) {
      dup2(saved_stdin_, STDIN_FILENO);
      close(saved_stdin_);
    }
    if (!dribble_name_.empty())
      unlink(dribble_name_.c_str());
  }

  static void reset()
  {
    unsigned char key;
    while (info_get_key_from_typeahead(&key)) {
    }
    info_clear_pending_input();
    close_dribble_file();
    // Standard input stays open because later tests read through it again.
    if (info_input_stream && info_input_stream != stdin)
      fclose(info_input_stream);
    info_input_stream = nullptr;
    display_inhibited = 0;
  }

  // Standard input becomes a pipe holding TEXT: keys typed on the terminal.
  void type_on_terminal(const std::string &text)
  {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Nothing reads the pipe yet, so the text has to fit in its buffer; the longest used here is
    // 600 bytes.
    ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // With the write end closed, a reader gets end of file after the text instead of waiting for
    // more.
    close(fds[1]);
    saved_stdin_ = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    info_input_stream = stdin;
  }

  std::string scratch_file(const std::string &contents)
  {
    // mkstemp writes the final name into this string, so it must be modifiable. Removing the file
    // is left to the caller or, for the dribble file, to TearDown.
    std::string templ = temp_template("input-test");
    char *name = &templ[0];
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    close(fd);
    return name;
  }

  void start_dribble()
  {
    dribble_name_ = scratch_file("");
    open_dribble_file(&dribble_name_[0]);
    ASSERT_NE(info_dribble_file, nullptr);
  }

  std::string dribbled()
  {
    // Closed before reading, so that no recorded key is still held in a buffer.
    close_dribble_file();
    FILE *f = fopen(dribble_name_.c_str(), "rb");
    std::string bytes;
    for (int c; f && (c = fgetc(f)) != EOF;)
      bytes += static_cast<char>(c);
    if (f)
      fclose(f);
    return bytes;
  }

  std::string keys(int n)
  {
    std::string got;
    for (int i = 0; i < n; i++)
      got += static_cast<char>(info_get_input_char());
    return got;
  }

  int saved_stdin_ = -1;
  std::string dribble_name_;
};

TEST_F(InputTest, RingHoldsAtMost511BytesInOrder)
{
  EXPECT_EQ(info_input_buffer_space_available(), 511);
  // The letters repeat every 26 bytes, so a lost or swapped neighbour shows up as a mismatch when
  // the ring is read back.
  for (int i = 0; i < 511; i++)
    info_push_typeahead(static_cast<unsigned char>('a' + i % 26));
  EXPECT_EQ(info_input_buffer_space_available(), 0);
  unsigned char key;
  for (int i = 0; i < 511; i++) {
    ASSERT_TRUE(info_get_key_from_typeahead(&key));
    EXPECT_EQ(key, 'a' + i % 26);
  }
  EXPECT_FALSE(info_get_key_from_typeahead(&key));
  EXPECT_EQ(info_input_buffer_space_available(), 511);
}

TEST_F(InputTest, ControlGFlushesWhatWasTypedBeforeIt)
{
  // Only the last control-G counts: in the fourth case the first one is flushed along with "a" and
  // "b", which leaves control-G and "c".
  struct {
    const char *typed;
    const char *handed_out;
  } cases[] = {
      {"ab\acd", "\acd"},
      {"\a", "\a"},
      {"xyz\a", "\a"},
      {"a\ab\ac", "\ac"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    type_on_terminal(c.typed);
    EXPECT_EQ(keys(static_cast<int>(strlen(c.handed_out))), c.handed_out);
    EXPECT_FALSE(info_any_buffered_input_p());
    // Standard input is restored after each case, since the next one overwrites the saved
    // descriptor. The -1 then keeps the fixture's own TearDown from using a descriptor that is
    // already closed.
    TearDown();
    saved_stdin_ = -1;
  }
}

TEST_F(InputTest, APasteOf600BytesArrivesWhole)
{
  std::string paste;
  // The bytes run from '!' to 'z', so no control-G among them can flush the rest. The ring takes
  // 511 and the other 89 have to wait until there is room.
  for (int i = 0; i < 600; i++)
    paste += static_cast<char>('!' + i % 90);
  type_on_terminal(paste);
  info_gather_typeahead();
  EXPECT_EQ(info_input_buffer_space_available(), 0);
  EXPECT_EQ(keys(600), paste);
}

TEST_F(InputTest, PushedBackKeyComesFirstAndIsRecordedOnce)
{
  start_dribble();
  type_on_terminal("xy");
  EXPECT_EQ(info_get_input_char(), 'x');
  // The "x" was recorded when first read; recording it again on its second reading would give
  // "xxy".
  info_set_pending_input('x');
  EXPECT_EQ(info_input_pending_p(), 'x');
  EXPECT_EQ(keys(2), "xy");
  EXPECT_EQ(dribbled(), "xy");
}

TEST_F(InputTest, TypedControlGIsRecordedWhenHandedOut)
{
  start_dribble();
  type_on_terminal("ab\ac");
  EXPECT_EQ(keys(2), "\ac");
  EXPECT_EQ(dribbled(), "\ac");
}

TEST_F(InputTest, RestoreFileKeepsItsKeysBeforeControlG)
{
  // The same bytes typed on a terminal would lose "a" and "b"; from a file all five are handed
  // out.
  std::string name = scratch_file("ab\acd");
  info_set_input_from_file(&name[0]);
  EXPECT_EQ(display_inhibited, 1);
  EXPECT_NE(info_input_stream, stdin);
  EXPECT_EQ(keys(5), "ab\acd");
  unlink(name.c_str());
}

TEST_F(InputTest, MissingRestoreAndDribbleFilesAreIgnored)
{
  // The directory does not exist, so neither opening the file for reading nor creating it can
  // succeed.
  char restore[] = "/nonexistent/dir/keys";
  info_set_input_from_file(restore);
  EXPECT_EQ(info_input_stream, nullptr);
  EXPECT_EQ(display_inhibited, 0);
  open_dribble_file(restore);
  EXPECT_EQ(info_dribble_file, nullptr);
}

}  // namespace
