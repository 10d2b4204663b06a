// A readable test terminal and a capture of everything written to standard
// output.
#ifndef SCRIVEL_TESTS_UNIT_SUPPORT_TERMINAL_H
#define SCRIVEL_TESTS_UNIT_SUPPORT_TERMINAL_H

#include <functional>
#include <string>

// Compiles tests/fixtures/screen/scrtest.ti once, points TERMINFO at it and
// initialises the terminal as TYPE; the size comes from COLUMNS and LINES
// (standard output is redirected meanwhile, so the window size is unknown).
// The compiled entries are removed when the program ends.
void use_test_terminal(const char *type, int columns = 80, int lines = 24);

// What ACTION writes to standard output; test failures must be reported
// outside a capture, or they would vanish into it.
std::string output_of(const std::function<void()> &action);

// Redirects file descriptor 1 to a scratch file while it lives.
class OutputCapture {
 public:
  OutputCapture();
  ~OutputCapture();
  OutputCapture(const OutputCapture &) = delete;
  OutputCapture &operator=(const OutputCapture &) = delete;
  // Everything written since construction or the last take().
  std::string take();
  // What has reached the descriptor so far, leaving the stream unflushed.
  std::string written() const;

 private:
  int saved_fd_;
  int file_fd_;
  long taken_ = 0;
};

#endif
