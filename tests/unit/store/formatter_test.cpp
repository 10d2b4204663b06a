#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include "store/manformat.h"
#include "support/files.h"

namespace {

// The formatter's path is kept for the run once found, so each test runs
// in a fresh copy of the test program with a formatter of its own.
struct Formatter : testing::Test {
  scratch_dir dir;
  void TearDown() override { unsetenv("INFO_MAN_COMMAND"); }
  // Ends the copy of the program, which skips destructors: its own
  // scratch directory goes first.
  [[noreturn]] void finish(bool ok)
  {
    std::system(("rm -rf '" + dir.path + "'").c_str());
    exit(ok ? 0 : 1);
  }
};

TEST_F(Formatter, ArgumentsAreTheSectionOrDashAThenThePage)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string log = dir / "log";
  std::string fmt = dir.script("fmt", "echo \"$# $*\" >> '" + log + "'; echo page\n");
  EXPECT_EXIT(
      {
        setenv("INFO_MAN_COMMAND", fmt.c_str(), 1);
        bool ok = true;
        for (const char *spec : {"printf(3)", "ls"}) {
          char *text = get_manpage_contents(spec);
          ok = ok && text && std::string(text) == "page\n";
          free(text);
        }
        finish(ok && slurp(log) == "2 3 printf\n2 -a ls\n");
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(Formatter, AFormatterThatCannotRunFlushesNothingTwice)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string missing = dir / "missing", out = dir / "out";
  EXPECT_EXIT(
      {
        setenv("INFO_MAN_COMMAND", missing.c_str(), 1);
        // Buffered output that a child ending with exit() would write too.
        if (!freopen(out.c_str(), "w", stdout))
          finish(false);
        fputs("pending once\n", stdout);
        char *text = get_manpage_contents("ls");
        fflush(stdout);
        finish(!text && slurp(out) == "pending once\n");
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(Formatter, SilentFormatterIsKilledAndReapedAtTheTimeLimit)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string slow = dir.script("slow", "exec sleep 60\n");
  EXPECT_EXIT(
      {
        setenv("INFO_MAN_COMMAND", slow.c_str(), 1);
        man_first_output_seconds = 2;
        auto start = std::chrono::steady_clock::now();
        char *text = get_manpage_contents("ls");
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
        // Nothing is left to reap: the child did not outlive the wait.
        errno = 0;
        bool reaped = waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
        finish(!text && seconds >= 2 && seconds <= 6 && reaped);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(Formatter, EndlessFormatterIsStoppedAtTheSizeLimitAndReaped)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string endless = dir.script("endless", "exec yes 'a line of a page that never ends'\n");
  EXPECT_EXIT(
      {
        setenv("INFO_MAN_COMMAND", endless.c_str(), 1);
        char *text = get_manpage_contents("ls");
        errno = 0;
        bool reaped = waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
        finish(!text && reaped);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
