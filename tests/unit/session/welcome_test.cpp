#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "keys/command-table.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "session/session.h"

namespace {

// Key texts in the welcome line are text, never format: a help key bound
// to "%" shows as "%".
TEST(WelcomeTest, KeyTextsWithPercentShowAsTyped)
{
  setenv("KEYMINT", "/nonexistent/key-file", 1);
  initialize_info_keymaps();
  EXPECT_EQ(startup_message_text(),
            "Welcome to Info version 5.1. Type h for help, m for menu item.");

  KEYMAP_ENTRY help = {KE_COMMAND, InfoCmd(info_get_help_window)};
  ASSERT_TRUE(keymap_bind_keyseq(info_keymap, "%", &help));
  std::string keys = where_is(info_keymap, InfoCmd(info_get_help_window));
  ASSERT_NE(keys.find('%'), std::string::npos) << keys;
  EXPECT_EQ(startup_message_text(),
            "Welcome to Info version 5.1. Type " + keys + " for help, m for menu item.");
}

}  // namespace
