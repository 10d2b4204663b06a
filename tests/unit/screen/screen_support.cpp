/*
 * Prepares the terminal, windows and nodes that screen tests run against, and captures what they
 * print. use_test_terminal() compiles the entries on first use, exports their directory and the
 * screen size through the environment, then initialises the terminal with its output captured. The
 * state is process-wide: environment variables, file descriptor 1 and the window list.
 */
#include "screen_support.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "screen/terminal.h"

extern char **environ;

namespace {

std::string
compiled_terminfo()
{
  static std::string dir;
  // Empty means not compiled yet or failed, so a failure is tried again on the next call.
  if (!dir.empty())
    return dir;
  char templ[] = "/tmp/scrtest-terminfo.XXXXXX";
  if (!mkdtemp(templ))
    return dir;
  std::string source = std::string(TEST_SOURCE_DIR) + "/fixtures/screen/scrtest.ti";
  const char *argv[] = {"tic", "-o", templ, source.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "tic", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
    return dir;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    dir = templ;
  return dir;
}

}  // namespace

void
use_test_terminal(const char *type, int columns, int lines)
{
  std::string dir = compiled_terminfo();
  // A fatal failure leaves only this function; the calling test goes on.
  ASSERT_FALSE(dir.empty()) << "tic could not compile the test terminals";
  setenv("TERMINFO", dir.c_str(), 1);
  setenv("COLUMNS", std::to_string(columns).c_str(), 1);
  setenv("LINES", std::to_string(lines).c_str(), 1);
  OutputCapture quiet;
  terminal_initialize_terminal(type);
}

OutputCapture::OutputCapture()
{
  // Text buffered so far belongs to the old destination and must leave before the descriptor
  // changes.
  fflush(stdout);
  saved_fd_ = dup(1);
  char templ[] = "/tmp/scrtest-out.XXXXXX";
  file_fd_ = mkstemp(templ);
  unlink(templ);
  dup2(file_fd_, 1);
}

OutputCapture::~OutputCapture()
{
  fflush(stdout);
  dup2(saved_fd_, 1);
  close(saved_fd_);
  close(file_fd_);
}

std::string
OutputCapture::take()
{
  fflush(stdout);
  std::string all;
  char buf[4096];
  ssize_t n;
  long pos = 0;
  // pread() leaves the file offset alone; descriptor 1 shares it, and moving it would misplace
  // later writes.
  while ((n = pread(file_fd_, buf, sizeof buf, pos)) > 0) {
    all.append(buf, static_cast<size_t>(n));
    pos += n;
  }
  std::string fresh = all.substr(static_cast<size_t>(taken_));
  taken_ = pos;
  return fresh;
}

TestNode::TestNode(const std::string &text, const char *file, const char *name)
    : contents(text), filename(file), nodename(name)
{
  node.filename = &filename[0];
  node.nodename = &nodename[0];
  node.contents = &contents[0];
  node.nodelen = static_cast<long>(contents.size());
}

TestNode::~TestNode()
{
  // A window still showing the node would otherwise keep a pointer into freed storage.
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node == &node)
      window_set_node_of_window(w, nullptr);
}

void
fresh_windows(int width, int height)
{
  windows = active_window = nullptr;
  window_deletion_notifier = nullptr;
  window_initialize_windows(width, height);
}

std::string
output_of(const std::function<void()> &action)
{
  OutputCapture capture;
  action();
  return capture.take();
}
