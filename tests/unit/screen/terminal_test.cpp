/*
 * Checks what the terminal layer learns from a terminal entry and the exact text it sends. A test
 * loads the type it needs, then looks at globals such as terminal_is_dumb_p or compares captured
 * output with readable markers such as <bl>. These globals and the environment outlive a test, so
 * one that depends on the kind of bell sets the flag before ringing.
 */
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "screen/terminal.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

TEST(Terminal, CapabilitiesOfAFullTerminal)
{
  use_test_terminal("scrtest");
  EXPECT_EQ(terminal_is_dumb_p, 0);
  EXPECT_EQ(terminal_can_scroll, 1);
  EXPECT_EQ(terminal_has_visible_bell_p, 1);
  EXPECT_STREQ(term_name, "scrtest");
  ASSERT_NE(term_ku, nullptr);
  EXPECT_STREQ(term_ku, "\033OA");
  ASSERT_NE(term_kx, nullptr);
  EXPECT_STREQ(term_kx, "\033[3~");
  EXPECT_STREQ(term_ke, "\033[F");
}

struct DumbCase {
  const char *type;
  int dumb;
};

class TerminalDumb : public testing::TestWithParam<DumbCase> {};

// The terminal library loses the entry it last loaded when a type then
// fails to load and a later one succeeds, which a session that loads one
// terminal never meets: each type is tried in a process of its own.
TEST_P(TerminalDumb, CursorMotionDecides)
{
  // The entries are compiled here, so that a child never leaves them behind.
  use_test_terminal("scrtest");
  const DumbCase &c = GetParam();
  // The statement runs in a child process and reports through standard error, which the pattern is
  // matched against. _exit() skips exit handlers and stdio flushing, which loses nothing because
  // stderr is unbuffered.
  EXPECT_EXIT(
      {
        use_test_terminal(c.type);
        fprintf(stderr, "dumb %d\n", terminal_is_dumb_p);
        _exit(0);
      },
      testing::ExitedWithCode(0), "dumb " + std::to_string(c.dumb))
      << c.type;
}

// A type without cursor motion is dumb, and so is one that cannot be found. Cases are named by
// index because a test name may not hold the hyphens in these types.
INSTANTIATE_TEST_SUITE_P(Types, TerminalDumb,
                         testing::Values(DumbCase{"scrtest", 0}, DumbCase{"scrtest-nocm", 1},
                                         DumbCase{"no-such-terminal-type", 1}, DumbCase{"dumb", 1}),
                         [](const auto &info) { return std::to_string(info.index); });

// A bell reaches the terminal at once, not with whatever is drawn next.
TEST(Terminal, BellIsNotLeftInTheStream)
{
  use_test_terminal("scrtest");
  terminal_use_visible_bell_p = 0;
  OutputCapture capture;
  terminal_ring_bell();
  EXPECT_EQ(capture.written(), "<bl>");
}

TEST(Terminal, UnsetTermMeansDumb)
{
  use_test_terminal("scrtest");
  const char *saved = getenv("TERM");
  // A copy, because the pointer from getenv() need not survive unsetenv().
  std::string keep = saved ? saved : "";
  unsetenv("TERM");
  {
    OutputCapture quiet;
    terminal_initialize_terminal(nullptr);
  }
  if (saved)
    setenv("TERM", keep.c_str(), 1);
  EXPECT_STREQ(term_name, "dumb");
  EXPECT_EQ(terminal_is_dumb_p, 1);
}

struct SizeCase {
  const char *columns;  // null: unset
  const char *lines;
  int width, height;
};

class TerminalSize : public testing::TestWithParam<SizeCase> {};

// Each dimension is settled by itself: COLUMNS at 132 with LINES unset gives 132 by 24, and "abc"
// or "0" counts as no value.
TEST_P(TerminalSize, EnvironmentThenEntry)
{
  use_test_terminal("scrtest");
  const SizeCase &c = GetParam();
  if (c.columns)
    setenv("COLUMNS", c.columns, 1);
  else
    unsetenv("COLUMNS");
  if (c.lines)
    setenv("LINES", c.lines, 1);
  else
    unsetenv("LINES");
  {
    OutputCapture not_a_tty;
    terminal_get_screen_size();
  }
  EXPECT_EQ(screenwidth, c.width);
  EXPECT_EQ(screenheight, c.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalSize,
                         testing::Values(SizeCase{"100", "30", 100, 30},
                                         SizeCase{"abc", nullptr, 80, 24},
                                         SizeCase{nullptr, "0", 80, 24},
                                         SizeCase{"132", nullptr, 132, 24}),
                         [](const auto &info) { return std::to_string(info.index); });

struct OutputCase {
  const char *type;
  void (*action)();
  const char *expected;
};

class TerminalOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(TerminalOutput, SendsExactly)
{
  use_test_terminal(GetParam().type);
  // output_of() has returned before the comparison is made, so a failure message is not captured.
  EXPECT_EQ(output_of(GetParam().action), GetParam().expected);
}

// Scrolling deletes first, then inserts. For (2, 10, 3) three lines go at row 10 and three blank
// ones come in at row 2: rows 2 to 9 land on 5 to 12, and the rows from 13 on end where they were.
// For (5, 10, -3) the deletion is at 5 - 3 = 2 and the insertion at 10 - 3 = 7. The scrtest-dl
// cases repeat a single-line string once per line, and a negative row becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Primitives, TerminalOutput,
    testing::Values(
        OutputCase{"scrtest", [] { terminal_scroll_terminal(2, 10, 3); }, "<10;0><DL3><2;0><AL3>"},
        OutputCase{"scrtest", [] { terminal_scroll_terminal(5, 10, -3); }, "<2;0><DL3><7;0><AL3>"},
        OutputCase{"scrtest", [] { terminal_scroll_terminal(5, 10, 0); }, ""},
        OutputCase{"scrtest-dl", [] { terminal_delete_lines(3, 4); }, "<3;0><dl><dl><dl><dl>"},
        OutputCase{"scrtest-dl", [] { terminal_insert_lines(-2, 1); }, "<0;0><al>"},
        OutputCase{"scrtest-flat", [] { terminal_scroll_terminal(2, 10, 3); }, ""},
        OutputCase{"scrtest", [] { terminal_goto_xy(7, 3); }, "<3;7>"},
        OutputCase{"scrtest",
                   [] {
                     terminal_begin_inverse();
                     terminal_put_text("mode");
                     terminal_end_inverse();
                     terminal_clear_to_eol();
                     terminal_clear_screen();
                   },
                   "<mr>mode<me><ce><cl>"},
        OutputCase{"scrtest-flat",
                   [] {
                     terminal_begin_inverse();
                     terminal_put_text("plain");
                     terminal_end_inverse();
                   },
                   "plain"},
        OutputCase{"scrtest",
                   [] {
                     terminal_use_visible_bell_p = 0;
                     terminal_ring_bell();
                     terminal_use_visible_bell_p = 1;
                     terminal_ring_bell();
                     // The flag is global, so it is put back for the tests that follow.
                     terminal_use_visible_bell_p = 0;
                   },
                   "<bl><vb>"},
        OutputCase{"scrtest-flat",
                   [] {
                     // Even when asked for a visible bell, this type gets the plain BEL character.
                     terminal_use_visible_bell_p = 1;
                     terminal_ring_bell();
                     terminal_use_visible_bell_p = 0;
                   },
                   "\a"}),
    [](const auto &info) { return std::to_string(info.index); });

}  // namespace
