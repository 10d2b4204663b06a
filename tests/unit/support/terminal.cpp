/*
 * Gives tests a terminal with a known description and size, and lets them read back what is
 * written to standard output. Captures swap descriptor 1 for an unlinked scratch file, so they
 * catch stdio output as well as direct writes to the descriptor.
 */
#include "support/terminal.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "screen/display.h"
#include "screen/terminal.h"
#include "support/files.h"

extern char **environ;

namespace {

std::string
compiled_terminfo()
{
  // Each process compiles the entries once, whether it runs one test or
  // all of them, and removes them as it exits.
  static std::unique_ptr<scratch_dir> dir;
  // Set only when tic exits with status 0, so a failed attempt is repeated, in a new directory, on
  // the next call.
  static bool compiled = false;
  if (compiled)
    return dir->path;
  dir = std::make_unique<scratch_dir>();
  std::string source = std::string(TEST_SOURCE_DIR) + "/fixtures/screen/scrtest.ti";
  const char *argv[] = {"tic", "-o", dir->path.c_str(), source.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "tic", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
    return "";
  int status = 0;
  waitpid(pid, &status, 0);
  compiled = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return compiled ? dir->path : "";
}

}  // namespace

void
use_test_terminal(const char *type, int columns, int lines)
{
  std::string dir = compiled_terminfo();
  // A fatal assertion returns from this function only; the calling test carries on unless it
  // checks for the failure.
  ASSERT_FALSE(dir.empty()) << "tic could not compile the test terminals";
  setenv("TERMINFO", dir.c_str(), 1);
  setenv("COLUMNS", std::to_string(columns).c_str(), 1);
  setenv("LINES", std::to_string(lines).c_str(), 1);
  OutputCapture quiet;
  terminal_initialize_terminal(type);
}

OutputCapture::OutputCapture()
{
  // Text buffered before the capture must go to the real output first, or it would turn up in the
  // scratch file.
  fflush(stdout);
  saved_fd_ = dup(1);
  std::string templ = temp_template("scrtest-out");
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  file_fd_ = mkstemp(name.data());
  // The open descriptor keeps the nameless file alive, and its space is released once the last
  // descriptor on it closes.
  unlink(name.data());
  dup2(file_fd_, 1);
}

OutputCapture::~OutputCapture()
{
  // Flushing must precede the restore, so that leftover captured text does not spill onto the real
  // output.
  fflush(stdout);
  dup2(saved_fd_, 1);
  close(saved_fd_);
  close(file_fd_);
}

std::string
OutputCapture::written() const
{
  std::string all;
  char buf[4096];
  ssize_t n;
  long pos = 0;
  // pread leaves the file offset alone; descriptor 1 shares that offset, so later writes still
  // land at the end.
  while ((n = pread(file_fd_, buf, sizeof buf, pos)) > 0) {
    all.append(buf, static_cast<size_t>(n));
    pos += n;
  }
  return all.substr(static_cast<size_t>(taken_));
}

std::string
OutputCapture::take()
{
  fflush(stdout);
  std::string fresh = written();
  // If 5 bytes are taken and 3 more are then written, the next take returns those 3 and taken_
  // becomes 8.
  taken_ += static_cast<long>(fresh.size());
  return fresh;
}

std::string
output_of(const std::function<void()> &action)
{
  OutputCapture capture;
  action();
  return capture.take();
}
