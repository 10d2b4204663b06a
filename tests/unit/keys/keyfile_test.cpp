/*
 * Feeds hand-built key files to the reader and checks what it accepts, what it reports and what
 * ends up bound or set. Small builders assemble the bytes: a record goes into a section, and
 * sections go between header and trailer. The fixture writes those bytes to a scratch file and
 * names it in KEYMINT. Then fetch stops after the file has been read and its sections located,
 * while build goes on to make the key maps and apply the settings. Maps, variables and terminal
 * strings are globals shared by the tests, so they are dropped or reset around each use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "keymaps_fixture.h"
#include "keys/keyfile.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "keys/variables.h"
#include "screen/layout.h"
#include "store/diag.h"
#include "xalloc.h"

namespace {

// Four magic bytes, then four version bytes. The explicit length keeps the NUL that ends the
// version; without it the string would stop after 7 bytes and each section would start one byte
// early.
const std::string header("\x01Inf"
                         "5.1\0",
                         8);
const std::string trailer("Alfn");

// The length is written in radix 64 with the low digit first, so 70 data bytes give the digits 6
// and 1. Data must stay within 4095 bytes (63 + 63 * 64), as one byte more makes the high digit
// 64, which the reader refuses.
std::string
section(char code, const std::string &data)
{
  std::string s(1, code);
  s += static_cast<char>(data.size() % 64);
  s += static_cast<char>(data.size() / 64);
  return s + data;
}

// With no sections this is 8 + 4 = 12 bytes, which the reader accepts as a file that binds
// nothing.
std::string
key_file(const std::string &sections)
{
  return header + sections + trailer;
}

// A key record: the stored sequence, a NUL and the action number.
std::string
rec(const std::string &keys, int action)
{
  // The NUL ends the sequence, so keys cannot hold a zero byte. The action byte may be zero, as
  // action 0 is next-line; rec("q", 0) is therefore 'q' and two NULs.
  return keys + std::string(1, '\0') + static_cast<char>(action);
}

// The reported messages start with program_name, so it is set to the "info" that the expected
// texts spell out.
class KeyFile : public testing::Test {
 protected:
  void SetUp() override { program_name = "info"; }
  void TearDown() override { discard_keymaps(); }

  // Loads the file and returns what was reported.
  std::string fetch(const std::string &bytes, int expect_result)
  {
    // Runs the reading step alone. No maps are built, so a test can look at the result code, the
    // message and user_vars_len without any binding taking place.
    setenv("KEYMINT", dir.write("keys", bytes).c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fetch_user_maps(), expect_result);
    return testing::internal::GetCapturedStderr();
  }

  // Runs the whole path from file to finished maps and returns what was written to stderr on the
  // way, "" for a file taken without complaint.
  std::string build(const std::string &bytes, const char *term = "xterm", bool vi = false)
  {
    std::string file = dir.write("keys", bytes);
    testing::internal::CaptureStderr();
    build_keymaps(term, vi, file);
    return testing::internal::GetCapturedStderr();
  }

  // Follows prefix maps for all but the last key and gives null when a key on the way is no prefix
  // or the last one is itself a prefix. The sequence must not be empty, because back() needs a
  // last byte.
  InfoCommand *command_of(Keymap map, const std::string &keys)
  {
    for (size_t i = 0; i + 1 < keys.size(); i++) {
      // Unsigned, so that a Meta byte such as 0x9b indexes entry 155 and not a negative one.
      unsigned char c = keys[i];
      if (map[c].type != KE_KEYMAP)
        return nullptr;
      map = keymap_of(map[c]);
    }
    unsigned char c = keys.back();
    return map[c].type == KE_COMMAND ? map[c].function : nullptr;
  }

  scratch_dir dir;
};

// Size is judged first, then magic numbers, then version, then the sections, where the length is
// judged before the code. The cases with two faults pin that order: "x\x40\x00" has both an
// unknown code and a digit of 64, and the length is what gets reported.
TEST_F(KeyFile, RefusalsInTheirOrder)
{
  const std::string small =
      "info: Ignoring invalid keymint file `" + (dir / "keys") + "' - too small\n";
  const std::string big =
      "info: Ignoring invalid keymint file `" + (dir / "keys") + "' - too big\n";
  const std::string magic = "info: Invalid keymint file `" + (dir / "keys") +
                            "' (bad magic numbers) -- run keymint to update it\n";
  const std::string old = "info: Your keymint file `" + (dir / "keys") +
                          "' is out of date -- run keymint to update it\n";
  const std::string length = "info: Invalid keymint file `" + (dir / "keys") +
                             "' (bad section length) -- run keymint to update it\n";
  const std::string code = "info: Invalid keymint file `" + (dir / "keys") +
                           "' (bad section code) -- run keymint to update it\n";
  // The sizes sit on both sides of each limit. Nine bytes are too small, while ten hold both magic
  // numbers (4 + 2 + 4) and get as far as the version check. The version is compared over its four
  // bytes, so "5.10" is refused just as "5.0" is.
  struct Case {
    const char *what;
    std::string bytes;
    int result;
    std::string message;
  } cases[] = {
      {"9 bytes",
       std::string("\x01Inf"
                   "5Alfn",
                   9),
       0, small},
      {"102401 bytes", key_file(std::string(102401 - 12, '\0')), 0, big},
      {"10 bytes with both magics",
       std::string("\x01Inf"
                   "5.Alfn",
                   10),
       0, old},
      {"bad header magic", "\x01InF" + key_file("").substr(4), 0, magic},
      {"bad trailer magic", header + "Alfm", 0, magic},
      // The magic numbers are checked before the version.
      {"bad magic and old version",
       std::string("\x01InF"
                   "5.0\0Alfn",
                   12),
       0, magic},
      {"old version",
       std::string("\x01Inf"
                   "5.0\0Alfn",
                   12),
       0, old},
      {"longer version text",
       std::string("\x01Inf"
                   "5.10Alfn",
                   12),
       0, old},
      {"12 bytes", key_file(""), 1, ""},
      {"length digit 64", key_file(std::string("i\x40\x00", 3)), 0, length},
      {"high length digit 64", key_file(std::string("i\x00\x40", 3)), 0, length},
      {"section past the trailer",
       key_file(std::string("i\x05\x00"
                            "abcd",
                            7)),
       0, length},
      {"section header runs into the trailer", key_file("i"), 0, length},
      {"section up to the trailer", key_file(section('v', "abcd")), 1, ""},
      {"bad code", key_file(section('x', "ab")), 0, code},
      {"bad code after a good section",
       key_file(section('i', std::string(1, '\0')) + section('x', "")), 0, code},
      {"length before code", key_file(std::string("x\x40\x00", 3)), 0, length},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fetch(c.bytes, c.result), c.message);
  }
}

// The size limit is inclusive: 102400 bytes load, and the 102401 of the refusal cases do not.
TEST_F(KeyFile, LargestFileIsRead)
{
  // 102400 bytes: 24 full sections of 4095 data bytes and one of 4036.
  std::string sections;
  for (int i = 0; i < 24; i++)
    sections += section('v', std::string(4095, '\0'));
  // A full section takes 4095 + 3 = 4098 bytes, so 102400 - 12 - 24 * 4098 - 3 leaves 4033 data
  // bytes. The 4036 above counts the section's own three header bytes too.
  sections += section('v', std::string(102400 - 12 - 24 * 4098 - 3, '\0'));
  std::string bytes = key_file(sections);
  ASSERT_EQ(bytes.size(), 102400u);
  EXPECT_EQ(fetch(bytes, 1), "");
  // The length of the last section, not the sum of the 25, because a later section of the same
  // code replaces the one before.
  EXPECT_EQ(user_vars_len, 4033u);
}

// 64 is the first length that needs the high digit. Read in the wrong order, the digits 0 and 1
// would mean one byte instead of 64.
TEST_F(KeyFile, SixtyFourDataBytesHaveLengthDigitsZeroAndOne)
{
  std::string s = section('v', std::string(64, '\0'));
  ASSERT_EQ(s.substr(0, 3), std::string("v\x00\x01", 3));
  EXPECT_EQ(fetch(key_file(s), 1), "");
  EXPECT_EQ(user_vars_len, 64u);
}

// A user without a key file is the normal case, so an absent file gives no message. Each other
// failure is named with its path, and the result is 0 either way.
TEST_F(KeyFile, MissingFileIsSilentOtherFailuresAreReported)
{
  std::string file = dir.write("plain", "x");
  // Opened the way documents are, a FIFO or a device is never waited on.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The report is kept without the program name and newline, which the comparison adds; an empty
  // report means that stderr must stay empty.
  struct {
    std::string name, report;
  } cases[] = {
      {dir / "absent", ""},
      {file + "/.info", file + "/.info: Not a directory"},
      {dir / "", dir / "" + ": Is a directory"},
      {dir / "fifo", dir / "fifo" + ": not a regular file"},
      {"/dev/null", "/dev/null: not a regular file"},
  };
  for (auto &c : cases) {
    setenv("KEYMINT", c.name.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fetch_user_maps(), 0) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              c.report.empty() ? "" : "info: " + c.report + "\n");
  }
}

// With KEYMINT unset the reader turns to .info in HOME. With both unset it finds nothing, and
// user_vars_len must drop back to 0 so that the settings of the earlier load do not linger.
TEST_F(KeyFile, HomeDotInfoWithoutKeymint)
{
  dir.write(".info", key_file(section('v', std::string("scroll-step\0"
                                                       "7\0",
                                                       14))));
  const char *old_home = getenv("HOME");
  // A copy is needed, since the pointer from getenv may no longer be valid once setenv has changed
  // HOME.
  std::string saved = old_home ? old_home : "";
  unsetenv("KEYMINT");
  setenv("HOME", (dir / "").c_str(), 1);
  EXPECT_EQ(fetch_user_maps(), 1);
  EXPECT_EQ(user_vars_len, 14u);
  unsetenv("HOME");
  EXPECT_EQ(fetch_user_maps(), 0);
  EXPECT_EQ(user_vars_len, 0u);
  // HOME belongs to the whole test process, so it gets its old value back; if it was not set
  // before, it stays unset.
  if (old_home)
    setenv("HOME", saved.c_str(), 1);
}

// The first section would turn q into next-line. That q still quits shows that the second section
// replaces the first as a whole instead of adding to it.
TEST_F(KeyFile, LaterSectionOfTheSameCodeWins)
{
  std::string bytes = key_file(section('i', std::string(1, '\0') + rec("q", 0)) +
                               section('i', std::string(1, '\0') + rec("w", 35)));
  EXPECT_EQ(build(bytes), "");
  EXPECT_EQ(command_of(info_keymap, "q"), named_function("quit"));
  EXPECT_EQ(command_of(info_keymap, "w"), named_function("next-node"));
}

// A first data byte of 1 in the 'i' section asks for the built-in text-window bindings to be left
// out. The echo area keeps its own, as the C-a check shows.
TEST_F(KeyFile, StopByteSuppressesBuiltInsOnlyAfterAWholeLoad)
{
  // Accepted: the text windows keep only what a new map holds.
  EXPECT_EQ(build(key_file(section('i', "\x01"))), "");
  EXPECT_EQ(command_of(info_keymap, "q"), nullptr);
  EXPECT_EQ(command_of(info_keymap, "N"), InfoCmd(info_do_lowercase_version));
  EXPECT_EQ(command_of(echo_area_keymap, "\x01"), named_function("echo-area-beg-of-line"));
  EXPECT_EQ(check_key_records(), "");

  // Refused further on: the built-in tables stay, and the section read before
  // the fault still applies on top of them.
  std::string bytes = key_file(section('i', std::string("\x01") + rec("q", 0)) + section('x', ""));
  std::string reported = build(bytes);
  EXPECT_NE(reported.find("bad section code"), std::string::npos) << reported;
  // q runs the file's action 0, next-line, while n below still has its built-in command.
  EXPECT_EQ(command_of(info_keymap, "q"), named_function("next-line"));
  EXPECT_EQ(command_of(info_keymap, "n"), named_function("next-node"));
  EXPECT_EQ(check_key_records(), "");
}

// In a stored sequence 0x0b marks a special key and the next byte says which one: 3 is Up and 0x28
// is C-k itself. The marker 0x8b means the same key with Meta. A marker with nothing after it
// stands for itself.
TEST_F(KeyFile, RecordsBindUnbindAndExpandSpecialKeys)
{
  std::string data = std::string(1, '\0') + rec("q", 121)  // unbinds a built-in key
                     + rec("\x01", 0)                      // C-a: next-line
                     + rec("a\x0b\x28", 69)                // a C-k
                     + rec("b\x0b", 69)                    // b C-k, lone marker
                     + rec("c\x8b\x03", 35)                // c Meta-Up
                     + std::string(3, '\0')                // NULs between records
                     + rec("\x0b\x03"
                           "x",
                           37);  // Up x
  EXPECT_EQ(build(key_file(section('i', data))), "");
  EXPECT_EQ(command_of(info_keymap, "q"), nullptr);
  // q was unbound, and of the two new sequences for quit the one bound later is named.
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "b C-k");
  EXPECT_EQ(command_of(info_keymap, "a\x0b"), named_function("quit"));
  EXPECT_EQ(command_of(info_keymap, "\x01"), named_function("next-line"));
  // Up is ESC O A on xterm, bytes 1b 4f 41; with bit 7 set on each they become 9b cf c1.
  EXPECT_EQ(command_of(info_keymap, "c\x9b\xcf\xc1"), named_function("next-node"));
  EXPECT_EQ(command_of(info_keymap, "\x1bOAx"), named_function("up-node"));
  EXPECT_EQ(check_key_records(), "");
}

// A record whose key cannot be expanded is skipped as a whole and reading goes on with the next,
// so z is still bound. Quit keeps "q" as its key text, which shows that no shortened sequence was
// bound in place of End.
TEST_F(KeyFile, SpecialKeyTheTerminalLacksBindsNothing)
{
  // vt100 has no End key; no such record may bind anything.
  std::string data = std::string(1, '\0') + rec("\x0b\x08", 69) + rec("z", 35);
  EXPECT_EQ(build(key_file(section('i', data)), "vt100"), "");
  EXPECT_EQ(command_of(info_keymap, "z"), named_function("next-node"));
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "q");
  EXPECT_STREQ(where_is(info_keymap, named_function("end-of-node")), "M->");
}

// One case is cut before the NUL that ends the keys, the other between that NUL and the action
// byte. Both lose z, keep w and give one message.
TEST_F(KeyFile, DataEndingInsideARecordKeepsTheRecordsBefore)
{
  struct Case {
    std::string data;
  } cases[] = {
      {std::string(1, '\0') + rec("w", 35) + "z"},
      {std::string(1, '\0') + rec("w", 35) + std::string("z\0", 2)},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(build(key_file(section('i', c.data))),
              "info: Bad data in keymint file -- some key bindings ignored\n");
    EXPECT_EQ(command_of(info_keymap, "w"), named_function("next-node"));
    EXPECT_EQ(command_of(info_keymap, "z"), nullptr);
  }
}

// The data is a run of NUL-ended names and values in turn. An empty value still uses up its place,
// so the next name is not mistaken for a value. In the last case min-search-length becomes 2,
// while the "9" without its NUL is dropped and scroll-step stays 1.
TEST_F(KeyFile, VariableSection)
{
  struct Case {
    const char *what;
    std::string data;
    int scroll_step, min_length, ring_bell;
    const char *message;
  } cases[] = {
      {"one setting",
       std::string("scroll-step\0"
                   "4\0",
                   14),
       4, 1, 1, ""},
      {"empty value keeps the pairs in step",
       std::string("scroll-step\0\0min-search-length\0"
                   "3\0",
                   34),
       1, 3, 1, ""},
      {"choice spelled exactly", std::string("errors-ring-bell\0Off\0", 21), 1, 1, 0, ""},
      {"choice in another case", std::string("errors-ring-bell\0off\0", 21), 1, 1, 1, ""},
      {"unknown name",
       std::string("no-such-variable\0"
                   "5\0",
                   19),
       1, 1, 1, ""},
      {"ends after a name", std::string("scroll-step\0", 12), 1, 1, 1,
       "info: Bad data in keymint file -- some var settings ignored\n"},
      {"ends inside a value",
       std::string("min-search-length\0"
                   "2\0scroll-step\0"
                   "9",
                   33),
       1, 2, 1, "info: Bad data in keymint file -- some var settings ignored\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The settings are globals that outlast a build, so each case starts from 1 and an expected 1
    // means that the file left the setting alone.
    window_scroll_step = 1;
    min_search_length = 1;
    info_error_rings_bell_p = 1;
    EXPECT_EQ(build(key_file(section('v', c.data))), c.message);
    EXPECT_EQ(window_scroll_step, c.scroll_step);
    EXPECT_EQ(min_search_length, c.min_length);
    EXPECT_EQ(info_error_rings_bell_p, c.ring_bell);
  }
  window_scroll_step = 1;
  min_search_length = 1;
  info_error_rings_bell_p = 1;
}

// Sequences that the terminal's Up key (ESC O A on xterm) overlaps, bound
// over the built-in ESC O A, ESC ESC O A and ESC [ A records.
TEST_F(KeyFile, ArrowFamilyKeepsOneRecordPerSequence)
{
  for (const char *term : {"xterm", "vt100"})
    for (bool vi : {false, true}) {
      SCOPED_TRACE(std::string(term) + (vi ? " vi" : " default"));
      // The order matters. ESC O A x turns ESC O A into a prefix and drops its action 35. The
      // record "\x1b\x0b\x03" expands to ESC ESC O A and replaces action 36 with 50. The last one
      // binds Up as a command again, which removes ESC O A x.
      std::string data = std::string(1, '\0') + rec("\x1bOA", 35) + rec("\x1b\x1bOA", 36) +
                         rec("\x1b[A", 37) + rec("\x1bOAx", 38) + rec("\x1b\x1b[A", 39) +
                         rec("\x1b\x0b\x03", 50) + rec("\x0b\x03", 51);
      EXPECT_EQ(build(key_file(section('i', data)), term, vi), "");
      EXPECT_EQ(check_key_records(), "");
      EXPECT_EQ(command_of(info_keymap, "\x1b\x1bOA"), named_function("top-node"));
      EXPECT_EQ(command_of(info_keymap, "\x1b[A"), named_function("up-node"));
      EXPECT_EQ(command_of(info_keymap, "\x1b\x1b[A"), named_function("first-node"));
      // The Up key itself was made a prefix by ESC O A x, then bound again.
      EXPECT_EQ(command_of(info_keymap, "\x1bOA"), named_function("dir-node"));
      EXPECT_EQ(command_of(info_keymap, "\x1bOAx"), nullptr);
      // next-node was the first command on ESC O A and lost it when that became a prefix, so its
      // list must no longer hold the sequence.
      InfoCommand *next = named_function("next-node");
      for (FUNCTION_KEYSEQ *ks = next->keys; ks; ks = ks->next)
        EXPECT_NE(std::string(ks->keyseq), "\x1bOA") << "stale record";
    }
}

}  // namespace
