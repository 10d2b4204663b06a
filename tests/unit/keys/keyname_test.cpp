/*
 * Checks how keys are turned into text, from one byte through whole sequences to references inside
 * documentation. The tests build real maps and then look up commands by name, so the expected
 * texts depend on the terminal, the chosen built-in tables and the order of bindings. Where a test
 * swaps a terminal string it restores it, and rebinding is undone by dropping the maps. The tables
 * further down pair a command with its key text or its expanded help.
 */
#include <gtest/gtest.h>

#include <string>

#include "keymaps_fixture.h"
#include "keys/keymap.h"
#include "keys/keyname.h"
#include "screen/terminal.h"

namespace {

// Bit 7 puts "M-" before the name of the remaining byte: 0x9B is 0x80 + 0x1B and gives M-ESC. 0x80
// is the exception and comes back as the raw byte, not as M-C-@.
TEST(PrettyKeyname, NamesEveryKindOfByte)
{
  struct Case {
    unsigned char key;
    const char *name;
  } cases[] = {
      {0x00, "C-@"},   {0x01, "C-a"},   {0x09, "TAB"},   {0x0A, "LFD"},   {0x0D, "RET"},
      {0x1B, "ESC"},   {0x1C, "C-\\"},  {0x1F, "C-_"},   {0x20, "SPC"},   {0x7F, "DEL"},
      {'q', "q"},      {0x80, "\x80"},  {0x9B, "M-ESC"}, {0xFF, "M-DEL"}, {0xF8, "M-x"},
      {0x81, "M-C-a"}, {0xA0, "M-SPC"},
  };
  for (const Case &c : cases)
    EXPECT_STREQ(pretty_keyname(c.key), c.name) << int(c.key);
}

class KeyTexts : public testing::Test {
 protected:
  void SetUp() override { build_keymaps("xterm", false); }
  void TearDown() override { discard_keymaps(); }
};

// A run of bytes that matches a special key of the terminal gets one name, and the bytes around it
// are named singly. ESC followed by the Up string is thus "ESC Up" and not four separate names.
TEST_F(KeyTexts, PrettyKeyseqNamesSpecialKeysOfTheTerminal)
{
  struct Case {
    std::string keys;
    const char *text;
  } cases[] = {
      {"\x18\x02", "C-x C-b"},
      {"\x1bx", "ESC x"},
      {"\xf8", "M-x"},
      {"\x20\x7f", "SPC DEL"},
      {std::string(term_kP) + "q", "PgUp q"},
      {std::string("\x1b") + term_ku, "ESC Up"},
      {term_kx, "DEL"},
      {"", ""},
      // A special key with bit 7 set on its bytes is named byte by byte.
      {"\x9b\xcf\xc1", "M-ESC M-O M-A"},
  };
  for (const Case &c : cases)
    EXPECT_STREQ(pretty_keyseq(c.keys.c_str()), c.text) << quote_keys(c.keys);
}

// An empty string is a prefix of any text, so taking it as a match would name PgUp without moving
// past a single byte.
TEST_F(KeyTexts, AnEmptyTerminalStringNamesNothing)
{
  char *saved = term_kP;
  char empty[] = "";
  term_kP = empty;
  EXPECT_STREQ(pretty_keyseq("ab"), "a b");
  term_kP = saved;
}

// A command without a key is shown as the keys of execute-command followed by its name.
// where_is_internal reports only real bindings, hence null for the same command.
TEST_F(KeyTexts, WhereIsFallsBackToExecuteCommand)
{
  EXPECT_STREQ(where_is(info_keymap, named_function("quit")), "q");
  EXPECT_STREQ(where_is(info_keymap, named_function("describe-variable")), "M-x describe-variable");
  EXPECT_EQ(where_is_internal(info_keymap, named_function("describe-variable")), nullptr);
  EXPECT_STREQ(where_is(echo_area_keymap, named_function("echo-area-abort")), "C-g");

  // Neither the command nor execute-command bound: the empty text.
  KEYMAP_ENTRY none = {KE_COMMAND, nullptr};
  // Both ESC x and M-x are cleared, so that execute-command has no key left to offer.
  keymap_bind_keyseq(info_keymap, "\x1bx", &none);
  keymap_bind_keyseq(info_keymap, "\xf8", &none);
  EXPECT_STREQ(where_is(info_keymap, named_function("describe-variable")), "");
  EXPECT_STREQ(replace_in_documentation("<\\[describe-variable]>", 0), "<>");
}

// A reference may carry a printf-like width and precision or a leading count. In
// "\%-10.3[describe-variable]" the text is cut to "M-x" and padded to ten columns. A count of 5
// puts "M-5" in front, and a count of 0 adds nothing. Malformed formats and unknown names are
// copied unchanged, while a missing bracket lets the name run to the end of the text.
TEST_F(KeyTexts, ReplaceInDocumentation)
{
  struct Case {
    const char *text;
    int help_only;
    const char *expect;
  } cases[] = {
      {"\\[quit]", 0, "q"},
      {"\\%-10[quit]", 0, "q         "},
      {"\\%10[quit]", 0, "         q"},
      {"\\%-10.3[describe-variable]|", 0, "M-x       |"},
      {"\\[quit-help]", 1, "l"},
      {"\\[quit-help]", 0, "x"},
      {"\\[5next-node]", 0, "M-5 n"},
      {"\\[-3quit]", 0, "M--3 q"},
      {"\\[0quit]", 0, "q"},
      {"\\[describe-variable]", 0, "M-x describe-variable"},
      {"\\%[quit]", 0, "\\%[quit]"},
      {"\\%-x[quit]", 0, "\\%-x[quit]"},
      {"a\\nb", 0, "a\\nb"},
      {"trailing \\", 0, "trailing \\"},
      {"no references here", 0, "no references here"},
      {"", 0, ""},
      {"Type \\[quit] to quit, \\[get-help-window] for help.", 0, "Type q to quit, h for help."},
      {"open \\[quit", 0, "open q"},
      // A name the table lacks (a translation may hold one) stays as it is.
      {"a \\[no-such-command] b", 0, "a \\[no-such-command] b"},
      {"\\[ quit]", 0, "\\[ quit]"},
  };
  for (const Case &c : cases)
    EXPECT_STREQ(replace_in_documentation(c.text, c.help_only), c.expect) << c.text;
}

// The width has eleven digits, more than a 32-bit int can hold. It is limited to 256, which leaves
// 'q' and 255 spaces.
TEST_F(KeyTexts, FormatWidthIsCapped)
{
  std::string out = replace_in_documentation("\\%-99999999999[quit]", 0);
  EXPECT_EQ(out.size(), 256u);
  EXPECT_EQ(out[0], 'q');
}

// With the third argument set, the result is meant as a printf format, so a percent sign that
// comes from a key is doubled. Padding is counted on the single sign: "%" takes one of three
// columns and two spaces follow, although the output then holds "%%".
TEST_F(KeyTexts, PercentInKeyTextIsDoubledOnlyForFormats)
{
  KEYMAP_ENTRY quit = {KE_COMMAND, named_function("quit")};
  keymap_bind_keyseq(info_keymap, "%", &quit);
  EXPECT_STREQ(replace_in_documentation("\\[quit] 100%", 0), "% 100%");
  EXPECT_STREQ(replace_in_documentation("\\[quit] 100%%", 0, 1), "%% 100%%");
  EXPECT_STREQ(replace_in_documentation("\\%-3[quit]|", 0, 1), "%%  |");
}

// The count prefix is made from the key bound last to the digit command. For ESC - the final key
// gives way to the digit, giving "ESC 2". ESC z has no digit or minus to replace, so the prefix
// becomes "N/A".
TEST_F(KeyTexts, CountPrefixWithoutDigitKeyIsNotAvailable)
{
  KEYMAP_ENTRY digit = {KE_COMMAND, InfoCmd(info_add_digit_to_numeric_arg)};
  keymap_bind_keyseq(info_keymap, "\x1b-", &digit);
  EXPECT_STREQ(replace_in_documentation("\\[2quit]", 0), "ESC 2 q");
  keymap_bind_keyseq(info_keymap, "\x1bz", &digit);
  EXPECT_STREQ(replace_in_documentation("\\[2quit]", 0), "N/A q");
}

struct CommandKeyCase {
  const char *term;
  bool vi;
  const char *command;
  const char *keys;
};

// The maps are built inside the test because terminal and tables come from the parameter; only the
// clean-up is shared.
class CommandKeys : public testing::TestWithParam<CommandKeyCase> {
 protected:
  void TearDown() override { discard_keymaps(); }
};

// The record check runs for each row too, so a built-in table that binds over its own earlier keys
// must still leave maps and lists in agreement.
TEST_P(CommandKeys, KeyTextAfterBuiltInTables)
{
  const CommandKeyCase &c = GetParam();
  build_keymaps(c.term, c.vi);
  EXPECT_STREQ(where_is(info_keymap, named_function(c.command)), c.keys);
  EXPECT_EQ(check_key_records(), "");
}

// The same command can get another text per terminal: beginning-of-node is Home on xterm but M-<
// on vt100. With the vi-like tables universal-argument has no key, so its row expects the
// execute-command form.
const CommandKeyCase command_key_cases[] = {
    {"xterm", false, "get-help-window", "h"},
    {"xterm", false, "index-search", "i"},
    {"xterm", false, "beginning-of-node", "Home"},
    {"xterm", false, "end-of-node", "End"},
    {"xterm", false, "quit", "q"},
    {"xterm", false, "execute-command", "M-x"},
    {"xterm", false, "scroll-forward", "SPC"},
    {"xterm", false, "scroll-backward", "DEL"},
    {"xterm", false, "delete-window", "x"},
    {"xterm", false, "search-next", "}"},
    {"xterm", false, "abort-key", "C-g"},
    {"xterm", false, "prev-line", "Up"},
    {"xterm", false, "next-line", "Down"},
    {"xterm", false, "universal-argument", "C-u"},
    {"vt100", false, "get-help-window", "h"},
    {"vt100", false, "index-search", "i"},
    {"vt100", false, "beginning-of-node", "M-<"},
    {"vt100", false, "end-of-node", "M->"},
    {"vt100", false, "prev-line", "Up"},
    {"xterm", true, "get-help-window", "H"},
    {"xterm", true, "index-search", "C-x i"},
    {"xterm", true, "universal-argument", "M-x universal-argument"},
    {"xterm", true, "up-line", "Up"},
    {"xterm", true, "search-next", "}"},
    {"vt100", true, "get-help-window", "H"},
    {"vt100", true, "index-search", "C-x i"},
    {"vt100", true, "end-of-node", "ESC e"},
};

INSTANTIATE_TEST_SUITE_P(Tables, CommandKeys, testing::ValuesIn(command_key_cases));

struct DocumentationCase {
  bool vi;
  const char *command;
  const char *doc;
};

class Documentation : public testing::TestWithParam<DocumentationCase> {
 protected:
  void TearDown() override { discard_keymaps(); }
};

// function_documentation expands the references in a command's help with the keys bound at that
// moment, so the maps have to be built first.
TEST_P(Documentation, ExpandsReferencesWithTheBoundKeys)
{
  const DocumentationCase &c = GetParam();
  build_keymaps("xterm", c.vi);
  EXPECT_STREQ(function_documentation(named_function(c.command)), c.doc);
}

// The same command appears with both tables where its help names another command's key:
// index-search is i by default and C-x i with the vi-like set.
const DocumentationCase documentation_cases[] = {
    {false, "numeric-arg-digit-loop", "Internally used by C-u"},
    {true, "numeric-arg-digit-loop", "Internally used by M-x universal-argument"},
    {false, "next-index-match", "Go to the next matching index item from the last `i' command"},
    // The vi-like table binds C-x i after i.
    {true, "next-index-match", "Go to the next matching index item from the last `C-x i' command"},
    {false, "quit", "Quit using Info"},
};

INSTANTIATE_TEST_SUITE_P(Tables, Documentation, testing::ValuesIn(documentation_cases));

}  // namespace
