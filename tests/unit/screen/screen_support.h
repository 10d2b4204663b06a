// Shared set-up for the screen unit tests: a readable test terminal and a
// capture of everything written to standard output.
#ifndef SCRIVEL_SCREEN_SUPPORT_H
#define SCRIVEL_SCREEN_SUPPORT_H

#include <string>

// Compiles tests/fixtures/screen/scrtest.ti once, points TERMINFO at it and
// initialises the terminal as TYPE; the size comes from COLUMNS and LINES
// (standard output is redirected meanwhile, so the window size is unknown).
void use_test_terminal(const char *type, int columns = 80, int lines = 24);

#include <functional>

// What ACTION writes to standard output; test failures must be reported
// outside a capture, or they would vanish into it.
std::string output_of(const std::function<void()> &action);

// Redirects file descriptor 1 to a scratch file while it lives.
class OutputCapture {
 public:
  OutputCapture();
  ~OutputCapture();
  // Everything written since construction or the last take().
  std::string take();

 private:
  int saved_fd_;
  int file_fd_;
  long taken_ = 0;
};

#include "screen/window.h"
#include "store/nodes.h"

// A node over a copy of TEXT, named "Top" in the file /doc/FILE; freed with
// the fixture that owns it.
struct TestNode {
  explicit TestNode(const std::string &text, const char *file = "/doc/sample.info",
                    const char *name = "Top");
  ~TestNode();
  TestNode(const TestNode &) = delete;
  TestNode &operator=(const TestNode &) = delete;
  NODE node{};
  std::string contents, filename, nodename;
};

// Fresh windows for a WIDTH x HEIGHT screen (the old ones are dropped).
void fresh_windows(int width, int height);
#endif
