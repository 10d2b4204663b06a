// Set-up for the tests of the help commands: windows of a chosen height
// over a small node, the default key maps, and keys typed ahead.
#ifndef SCRIVEL_TESTS_UNIT_COMMANDS_HELP_SUPPORT_H
#define SCRIVEL_TESTS_UNIT_COMMANDS_HELP_SUPPORT_H

#include <gtest/gtest.h>
#include <string>

#include "store/nodes.h"

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override { start(24); }
  void TearDown() override;

  // Lays out one window on a screen of ROWS lines.
  void start(int rows);
  // Keys handed to the next reads, in order; a read that runs out of keys
  // would end the program, so every test types its closing key.
  static void type(const std::string &keys);
  // What the echo area shows, without its closing newline.
  static std::string echo();
  // Runs a command as a key would, after the loop's reset of the flags.
  static void run(void (*command)(struct window_struct *, int, unsigned char), int count = 1,
                  int explicit_arg = 0);

  NODE node{};
  std::string contents;
};

#endif
