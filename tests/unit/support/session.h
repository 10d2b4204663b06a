// Windows, histories and the loop's flags put back as a fresh session has
// them, and nodes over texts that the tests own.
#ifndef SCRIVEL_TESTS_UNIT_SUPPORT_SESSION_H
#define SCRIVEL_TESTS_UNIT_SUPPORT_SESSION_H

#include <string>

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

// N lines "line 0" to "line N-1", each ending in a newline.
std::string numbered_lines(int n);

// Drops every window history.
void forget_all_histories();

// Frees every window, the echo area and the screen, histories first.
void drop_windows();

// Fresh windows for a WIDTH x HEIGHT screen (the old ones are dropped).
void fresh_windows(int width, int height);

// A WIDTH x HEIGHT screen on the readable test terminal with the shared
// messages ready, no histories and fresh windows.
void fresh_screen(int width = 80, int height = 24);

// No histories, fresh windows, no keys waiting and the loop's flags as a
// session starts with them.
void reset_session_state(int width, int height);

#endif
