#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "keys/command-table.h"
#include "keys/keymap.h"
#include "screen/window.h"
#include "session/input.h"
#include "session/loop.h"
#include "store/files.h"
#include "store/nodes.h"
#include "support/files.h"
#include "support/session.h"
#include "xalloc.h"

namespace {

// Equality lets whole vectors of calls be compared, and the stream operator below lets a failed
// comparison print them readably.
struct Call {
  int count;
  unsigned char key;
  bool operator==(const Call &o) const { return count == o.count && key == o.key; }
};

std::ostream &
operator<<(std::ostream &os, const Call &c)
{
  return os << "{" << c.count << ", '" << c.key << "'}";
}

// Commands have a fixed signature with no room for a test object, so the log is a global. It has
// to be cleared before each case that compares it as a whole.
std::vector<Call> calls;

void
record_call(WINDOW *, int count, unsigned char key)
{
  calls.push_back({count, key});
}

// Ends like an incremental search that ends on another key.
void
push_back_x(WINDOW *, int, unsigned char)
{
  info_set_pending_input('x');
}

// A key map of its own: C-u and ESC 5 as the default tables have them,
// x and - running a command that records how it was called.
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_ = function_doc_array[A_info_toggle_wrap].func;
    saved_push_ = function_doc_array[A_info_toggle_regexp].func;
    function_doc_array[A_info_toggle_wrap].func = record_call;
    function_doc_array[A_info_toggle_regexp].func = push_back_x;
    fresh_windows(80, 24);
    map_ = keymap_make_keymap();
    bind("\025", InfoCmd(info_universal_argument));
    bind("\0335", InfoCmd(info_add_digit_to_numeric_arg));
    bind("x", InfoCmd(info_toggle_wrap));
    bind("-", InfoCmd(info_toggle_wrap));
    bind("p", InfoCmd(info_toggle_regexp));
    bind("X", InfoCmd(info_do_lowercase_version));
    bind("Q", InfoCmd(info_do_lowercase_version));
    bind("\005", InfoCmd(info_numeric_arg_digit_loop));
    active_window->keymap = map_;
    calls.clear();
  }
  void TearDown() override
  {
    function_doc_array[A_info_toggle_wrap].func = saved_;
    function_doc_array[A_info_toggle_regexp].func = saved_push_;
    info_clear_pending_input();
  }

  void bind(const char *keys, InfoCommand *cmd)
  {
    KEYMAP_ENTRY entry = {KE_COMMAND, cmd};
    ASSERT_TRUE(keymap_bind_keyseq(map_, keys, &entry)) << keys;
  }

  // Types KEYS and dispatches the first; the rest are read by the command.
  void type(const std::string &keys)
  {
    // Clears the count and key sequence left by the previous call, so that several strings can be
    // typed in one test.
    info_initialize_numeric_arg();
    initialize_keyseq();
    for (size_t i = 1; i < keys.size(); i++)
      info_push_typeahead(static_cast<unsigned char>(keys[i]));
    info_dispatch_on_key(static_cast<unsigned char>(keys[0]), map_);
    unsigned char left;
    // Looks at the typeahead only. A key pushed back by a command is held apart and passes this
    // check.
    EXPECT_FALSE(info_get_key_from_typeahead(&left)) << "keys left over";
  }

  Keymap map_ = nullptr;
  COMMAND_FUNCTION *saved_ = nullptr;
  COMMAND_FUNCTION *saved_push_ = nullptr;
};

// C-e, bound to the digit loop itself, starts an argument, and within one
// is dropped: running it would only start the loop again.
TEST_F(DispatchTest, NumericArguments)
{
  struct {
    const char *keys;
    Call call;
  } cases[] = {
      {"x", {1, 'x'}},           {"\025x", {4, 'x'}},
      {"\025\025x", {16, 'x'}},  {"\0253x", {3, 'x'}},
      {"\02512x", {12, 'x'}},    {"\025\0253x", {3, 'x'}},
      {"\025-x", {-1, 'x'}},     {"\025-5x", {-5, 'x'}},
      {"\0253-", {3, '-'}},      {"\0335x", {5, 'x'}},
      {"\0335\264x", {54, 'x'}}, {"X", {1, 'x'}},
      {"\0252X", {2, 'x'}},      {"\0053x", {3, 'x'}},
      {"\005\005x", {1, 'x'}},   {"\0252\0057x", {27, 'x'}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    calls.clear();
    type(c.keys);
    EXPECT_EQ(calls, std::vector<Call>{c.call});
  }
}

TEST_F(DispatchTest, HugeArgumentsStopAtTheLargestCount)
{
  // Four to the 16th power already exceeds a 32-bit int, so 20 presses must stop at INT_MAX rather
  // than wrap round.
  type(std::string(20, '\025') + "x");
  type("\025" + std::string(30, '9') + "x");
  EXPECT_EQ(calls, (std::vector<Call>{{INT_MAX, 'x'}, {INT_MAX, 'x'}}));
}

TEST_F(DispatchTest, AnUpperCaseKeyWithoutALowerCaseBindingIsUnknown)
{
  program_name = "info";
  ::testing::internal::CaptureStderr();
  type("Q");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "info: Unknown command (q).\n");
  EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchTest, TheLastCommandIsRecordedUnlessAKeyWasPushedBack)
{
  info_last_executed_command = nullptr;
  type("x");
  EXPECT_EQ(info_last_executed_command, record_call);
  EXPECT_EQ(info_keyseq, std::string("x"));
  // This command leaves a key pending, so the record still names the command before it.
  type("p");
  EXPECT_EQ(info_last_executed_command, record_call);
  EXPECT_EQ(info_get_input_char(), 'x');
}

// The command a count was typed for is the last command, so that a count
// before quit ends the session; the argument's own commands are not.
TEST_F(DispatchTest, TheCommandRunWithACountIsTheLastCommand)
{
  for (const char *keys : {"\025x", "\0253x", "\0335x", "\0052x", "\025\0335x"}) {
    SCOPED_TRACE(keys);
    info_last_executed_command = nullptr;
    type(keys);
    EXPECT_EQ(info_last_executed_command, record_call);
  }
  // A key pushed back by the command still leaves nothing recorded.
  info_last_executed_command = nullptr;
  type("\0253p");
  EXPECT_EQ(info_last_executed_command, nullptr);
  EXPECT_EQ(info_get_input_char(), 'x');
}

// A C-g that reaches the terminal after a prefix key becomes the pushed-back
// key as it is gathered: it is handed out at once, with no pause and no echo
// of the prefix.
TEST_F(DispatchTest, AControlGGatheredAfterAPrefixIsNotWaitedFor)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The byte is in the pipe before any key is asked for, and the write end stays open, so the
  // reader finds no end of file after it.
  ASSERT_EQ(write(fds[1], "\a", 1), 1);
  int saved_stdin = dup(STDIN_FILENO);
  dup2(fds[0], STDIN_FILENO);
  close(fds[0]);
  FILE *saved_stream = info_input_stream;
  info_input_stream = stdin;

  initialize_keyseq();
  add_char_to_keyseq('\030');
  EXPECT_EQ(info_get_another_input_char(), '\a');
  EXPECT_EQ(info_keyseq_displayed_p, 0);

  info_input_stream = saved_stream;
  dup2(saved_stdin, STDIN_FILENO);
  close(saved_stdin);
  close(fds[1]);
}

// A command that looks a document up twice, rebuilding it on disk between
// the two lookups, and records the buffers it was given.
std::string rebuilt_path;
std::vector<FILE_BUFFER *> found_buffers;
int rebuilds = 0;

void
look_up_and_rebuild(WINDOW *, int, unsigned char)
{
  found_buffers.push_back(info_find_file(rebuilt_path.c_str()));
  spill(rebuilt_path,
        "P\n\037\nFile: r.info,  Node: Top\n\n" + std::string(++rebuilds, 'x') + "\n");
  found_buffers.push_back(info_find_file(rebuilt_path.c_str()));
}

TEST_F(DispatchTest, EachCommandComparesAFileWithTheDiskOnce)
{
  scratch_dir dir;
  rebuilt_path = dir / "r.info";
  spill(rebuilt_path, "P\n\037\nFile: r.info,  Node: Top\n\nfirst\n");
  found_buffers.clear();
  rebuilds = 0;
  function_doc_array[A_info_toggle_wrap].func = look_up_and_rebuild;
  type("x");
  type("x");
  ASSERT_EQ(found_buffers.size(), 4u);
  EXPECT_NE(found_buffers[0], nullptr);
  // Within a command the file is not asked about again ...
  EXPECT_EQ(found_buffers[1], found_buffers[0]);
  // ... and the next command reads the rebuilt file afresh.
  EXPECT_NE(found_buffers[2], found_buffers[1]);
  ASSERT_NE(found_buffers[2], nullptr);
  EXPECT_NE(std::string(found_buffers[2]->contents).find("x\n"), std::string::npos);
  EXPECT_EQ(found_buffers[3], found_buffers[2]);
  forget_info_file(rebuilt_path.c_str());
}

}  // namespace
