/*
 * Exercises the key maps directly: what a new map holds, how binding changes entries and prefix
 * maps, and how stored key bytes are expanded. Most tests rebind keys in freshly built xterm maps
 * and then compare the map entries with the key lists kept by the commands. The two must change
 * together, because key texts are looked up in those lists. The tests that only need a bare map or
 * the terminal strings do without the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "keymaps_fixture.h"
#include "keys/keyfile.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "screen/terminal.h"

namespace {

// Each test gets new maps with the default tables and no key file, so bindings made in one test do
// not reach the next.
class Keymaps : public testing::Test {
 protected:
  void SetUp() override { build_keymaps("xterm", false); }
  void TearDown() override { discard_keymaps(); }

  // A null command unbinds the key. A misspelt name does the same, since named_function returns
  // null for it.
  static void bind(const char *keys, const char *command)
  {
    KEYMAP_ENTRY entry = {KE_COMMAND, command ? named_function(command) : nullptr};
    keymap_bind_keyseq(info_keymap, keys, &entry);
  }

  // One list serves both root maps, so records that belong to the echo area are left out of the
  // count.
  static int records(const char *command)
  {
    int n = 0;
    for (FUNCTION_KEYSEQ *ks = named_function(command)->keys; ks; ks = ks->next)
      n += ks->map == info_keymap;
    return n;
  }
};

// Checks both ends of A to Z, plain and with Meta, and the neighbours 64 and 91 just outside,
// where an off-by-one range would show.
TEST(NewKeymap, CapitalsRunTheLowerCaseVersion)
{
  Keymap map = keymap_make_keymap();
  for (int c : {65, 78, 90, 'A' + 128, 'N' + 128, 'Z' + 128})
    EXPECT_EQ(map[c].function, InfoCmd(info_do_lowercase_version)) << c;
  for (int c : {97, 64, 91, 0, 27, 'a' + 128})
    EXPECT_EQ(map[c].function, nullptr) << c;
  keymap_discard_keymap(map, nullptr);
}

// In the echo area a capital is inserted as text instead of falling back to its lower-case key.
// The C-x map has its own fallback, so C-x B runs what C-x b does.
TEST_F(Keymaps, EchoAreaAndPrefixMaps)
{
  EXPECT_EQ(echo_area_keymap['N'].function, InfoCmd(ea_insert));
  EXPECT_EQ(echo_area_keymap[' '].function, named_function("echo-area-complete"));
  EXPECT_EQ(echo_area_keymap['?'].function, named_function("echo-area-possible-completions"));
  ASSERT_EQ(info_keymap[0x18].type, KE_KEYMAP);
  Keymap cx = keymap_of(info_keymap[0x18]);
  EXPECT_EQ(cx['B'].function, InfoCmd(info_do_lowercase_version));
  EXPECT_EQ(cx['b'].function, named_function("select-visited-node"));
}

// quit starts with two records, q and C-x C-c, and ESC makes three. Binding ESC x needs ESC as a
// prefix, so the command on ESC and its record must go, which brings the count back to two.
TEST_F(Keymaps, BindingThroughACommandKeyMakesItAPrefix)
{
  bind("\x1b", "quit");
  EXPECT_EQ(records("quit"), 3);
  bind("\x1bx", "next-node");
  ASSERT_EQ(info_keymap[0x1b].type, KE_KEYMAP);
  EXPECT_EQ(records("quit"), 2);
  EXPECT_STREQ(where_is(info_keymap, named_function("next-node")), "ESC x");
  EXPECT_EQ(check_key_records(), "");
}

// A command on C-x discards the map below it. Records left behind would make the key texts name
// sequences that no longer work, such as C-x C-c for quit.
TEST_F(Keymaps, BindingAPrefixKeyDropsEverythingUnderIt)
{
  bind("\x18", "next-node");
  EXPECT_EQ(info_keymap[0x18].type, KE_COMMAND);
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "q");
  EXPECT_EQ(records("quit"), 1);
  EXPECT_EQ(records("list-visited-nodes"), 0);
  EXPECT_EQ(records("keep-one-window"), 0);
  EXPECT_STREQ(where_is(info_keymap, named_function("next-node")), "C-x");
  EXPECT_EQ(check_key_records(), "");
}

// The record added last is the one named: v before w. When v goes to next-node, quit falls back to
// w, so a rebinding has to take out the old command's record and leave its others.
TEST_F(Keymaps, RebindingMovesTheRecord)
{
  bind("q", nullptr);
  EXPECT_EQ(info_keymap['q'].function, nullptr);
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "C-x C-c");
  bind("w", "quit");
  bind("v", "quit");
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "v");
  bind("v", "next-node");
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "w");
  EXPECT_STREQ(where_is(info_keymap, named_function("next-node")), "v");
  EXPECT_EQ(check_key_records(), "");
}

// There is no entry to bind for an empty or null sequence, so the result is 0 and the count stays
// at 2. Q then replaces the lower-case fallback and adds a third record.
TEST_F(Keymaps, EmptySequenceChangesNothing)
{
  KEYMAP_ENTRY entry = {KE_COMMAND, named_function("quit")};
  EXPECT_EQ(keymap_bind_keyseq(info_keymap, "", &entry), 0);
  EXPECT_EQ(keymap_bind_keyseq(info_keymap, nullptr, &entry), 0);
  EXPECT_EQ(records("quit"), 2);
  EXPECT_EQ(keymap_bind_keyseq(info_keymap, "Q", &entry), 1);
  EXPECT_EQ(records("quit"), 3);
}

// The key lists live in the command table and outlast the maps, so discarding has to empty them
// too. TearDown calls this a second time with both roots already null.
TEST_F(Keymaps, DiscardingTheRootsEmptiesEveryKeyList)
{
  discard_keymaps();
  for (InfoCommand *cmd = function_doc_array; cmd->func_name; cmd++)
    EXPECT_EQ(cmd->keys, nullptr) << cmd->func_name;
}

TEST(DecodeKeys, ExpandsSpecialKeysOfTheTerminal)
{
  terminal_initialize_terminal("xterm");
  std::string up = term_ku;
  std::string meta_up;
  // A Meta special key is the terminal's string with bit 7 set on each byte.
  for (char c : up)
    meta_up += static_cast<char>(c | 0x80);
  struct Case {
    std::string src;
    int ok;
    std::string out;
  } cases[] = {
      {"abc", 1, "abc"},       {"\x0b\x03", 1, up},   {"x\x8b\x03", 1, "x" + meta_up},
      {"\x0b\x28", 1, "\x0b"}, {"a\x0b", 1, "a\x0b"}, {"\x8b\x28", 1, "\x8b"},
      {"\x0b\x0b", 1, "\x0b"}, {"\xe1", 1, "\xe1"},
  };
  for (const Case &c : cases) {
    unsigned char out[256];
    EXPECT_EQ(decode_keys(reinterpret_cast<const unsigned char *>(c.src.data()), c.src.size(), out,
                          sizeof out),
              c.ok)
        << quote_keys(c.src);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out)), c.out) << quote_keys(c.src);
  }

  // A key the terminal does not describe, or describes as "", fails.
  char *saved = term_ke;
  char empty[] = "";
  unsigned char out[8];
  const unsigned char end_key[] = {0x0b, 0x08};
  term_ke = nullptr;
  EXPECT_EQ(decode_keys(end_key, 2, out, sizeof out), 0);
  term_ke = empty;
  EXPECT_EQ(decode_keys(end_key, 2, out, sizeof out), 0);
  term_ke = saved;

  // Bytes that do not fit are dropped.
  const unsigned char longer[] = {'a', 'b', 'c', 'd', 'e'};
  // Four bytes of room hold "abc" and the closing NUL. Running out of room still counts as
  // success, unlike an unknown key.
  EXPECT_EQ(decode_keys(longer, 5, out, 4), 1);
  EXPECT_STREQ(reinterpret_cast<char *>(out), "abc");
}

}  // namespace
