// Texts shared by the motion tests.
#ifndef SCRIVEL_MOTION_SUPPORT_H
#define SCRIVEL_MOTION_SUPPORT_H

#include <string>

#include "screen/display.h"
#include "screen/window.h"
#include "session/history.h"
#include "support/session.h"
#include "support/terminal.h"
#include "store/error.h"

// N lines "line 0" to "line N-1", each ending in a newline.
inline std::string
numbered_lines(int n)
{
  std::string text;
  for (int i = 0; i < n; i++)
    text += "line " + std::to_string(i) + "\n";
  return text;
}

// One 80x24 window on the readable test terminal, with no histories and
// the shared messages ready.
inline void
fresh_motion_screen()
{
  init_messages();
  use_test_terminal("scrtest");
  forget_all_histories();
  fresh_windows(80, 24);
  display_initialize_display(80, 24);
}

// A path under tests/fixtures/motion.
inline std::string
motion_fixture(const char *name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/motion/" + name;
}

#endif
