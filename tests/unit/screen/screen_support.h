// Shared set-up for the screen unit tests: a readable test terminal and a
// capture of everything written to standard output.
#ifndef SCRIVEL_SCREEN_SUPPORT_H
#define SCRIVEL_SCREEN_SUPPORT_H

#include <string>

// Compiles tests/fixtures/screen/scrtest.ti once, points TERMINFO at it and
// initialises the terminal as TYPE; the size comes from COLUMNS and LINES
// (standard output is redirected meanwhile, so the window size is unknown).
void use_test_terminal(const char *type, int columns = 80, int lines = 24);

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

#endif
