// The reader takes the key files that keymint writes as their sources mean:
// the bytes here are the ones the keymint cases pin for each source line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "keys/command-table.h"
#include "keys/keymap.h"
#include "keys/variables.h"
#include "screen/terminal.h"
#include "store/diag.h"
#include "support/files.h"

namespace {

const std::string header("\x01"
                         "Inf"
                         "5.1",
                         8);
const std::string trailer("Alfn");

// A section as keymint writes it: code, two radix-64 length digits, data.
std::string
section(char code, const std::string &data)
{
  return std::string(1, code) + static_cast<char>(data.size() % 64) +
         static_cast<char>(data.size() / 64) + data;
}

// Builds both maps on an xterm from the key file holding `bytes`.
void
load_key_file(const std::string &bytes)
{
  std::string templ = temp_template("keymint-agree");
  char *name = &templ[0];
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(name, std::ios::binary) << bytes;

  keymap_discard_keymap(info_keymap, nullptr);
  keymap_discard_keymap(echo_area_keymap, nullptr);
  info_keymap = echo_area_keymap = nullptr;
  terminal_initialize_terminal("xterm");
  setenv("KEYMINT", name, 1);
  vi_keys_p = 0;
  initialize_info_keymaps();
  unlink(name);
}

// The command that the key sequence runs from `root`, null when none.
const InfoCommand *
command_at(Keymap root, const std::string &keys)
{
  Keymap map = root;
  for (size_t i = 0; i < keys.size(); i++) {
    const KEYMAP_ENTRY &e = map[static_cast<unsigned char>(keys[i])];
    if (i + 1 == keys.size())
      return e.type == KE_COMMAND ? e.function : nullptr;
    if (e.type != KE_KEYMAP)
      return nullptr;
    map = keymap_of(e);
  }
  return nullptr;
}

std::string
with_meta(const char *s)
{
  std::string out;
  for (; *s; s++)
    out += static_cast<char>(*s | 0x80);
  return out;
}

TEST(ReaderAgrees, SessionFixtureBindsWhatItsSourceSays)
{
  std::ifstream in(TEST_SOURCE_DIR "/fixtures/keymint/session.key", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 57u);
  min_search_length = 1;
  load_key_file(bytes);

  EXPECT_EQ(command_at(info_keymap, "z"), InfoCmd(info_next_node));
  EXPECT_EQ(command_at(info_keymap, "\033p"), InfoCmd(info_prev_node));
  ASSERT_TRUE(term_kd && *term_kd);
  EXPECT_EQ(command_at(info_keymap, term_kd), InfoCmd(info_top_node));
  EXPECT_EQ(command_at(echo_area_keymap, "\001"), InfoCmd(ea_backward_kill_line));
  EXPECT_EQ(min_search_length, 3);
  // A stop byte of 0 keeps the built-in bindings underneath.
  EXPECT_EQ(command_at(info_keymap, "q"), InfoCmd(info_quit));
}

struct record_case {
  const char *source;
  std::string data;  // the 'i' section keymint writes for it
  std::string keys;  // what the reader must bind, "" for the down arrow
  bool meta_down;
};

TEST(ReaderAgrees, KeyRecordsMeanWhatTheSourceSaid)
{
  const record_case cases[] = {
      {"^K quit", std::string("\0\x0b\x28\0\x45", 5), "\x0b", false},
      {"\\m^K quit", std::string("\0\x8b\x28\0\x45", 5), "\x8b", false},
      {"^k^a quit", std::string("\0\x0b\x28\x01\0\x45", 6), "\x0b\x01", false},
      {"\\kq quit", std::string("\0\x0b\x28q\0\x45", 6), "\x0bq", false},
      {"\\m\\kd quit", std::string("\0\x8b\x04\0\x45", 5), "", true},
  };
  for (const record_case &c : cases) {
    SCOPED_TRACE(c.source);
    load_key_file(header + section('i', c.data) + trailer);
    std::string keys = c.meta_down ? with_meta(term_kd) : c.keys;
    EXPECT_EQ(command_at(info_keymap, keys), InfoCmd(info_quit));
  }
}

TEST(ReaderAgrees, EmptyValueKeepsLaterSettingsInStep)
{
  // "#var", "errors-ring-bell=", "min-search-length=3"
  std::string data = std::string("errors-ring-bell\0\0", 18) + std::string("min-search-length\0"
                                                                           "3\0",
                                                                           20);
  min_search_length = 1;
  info_error_rings_bell_p = 1;
  load_key_file(header + section('v', data) + trailer);
  EXPECT_EQ(min_search_length, 3);
  // An empty value is no choice name, so the setting stays as it was.
  EXPECT_EQ(info_error_rings_bell_p, 1);
}

}  // namespace
