// Texts shared by the motion tests.
#ifndef SCRIVEL_TESTS_UNIT_COMMANDS_MOTION_SUPPORT_H
#define SCRIVEL_TESTS_UNIT_COMMANDS_MOTION_SUPPORT_H

#include <string>

#include "screen/display.h"
#include "screen/window.h"
#include "session/history.h"
#include "store/diag.h"
#include "support/session.h"
#include "support/terminal.h"

// A path under tests/fixtures/motion.
inline std::string
motion_fixture(const char *name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/motion/" + name;
}

#endif
