/*
 * Walks the built-in key tables as raw bytes and checks both their form and some of their
 * bindings. A section is one leading zero byte followed by records, each a key sequence, a NUL and
 * an action byte. The first test walks that layout in place and fails on a broken record;
 * records_of walks it again to turn a section into pairs of keys and action. The second test looks
 * up chosen bindings in those pairs, then checks the order at the start of the vi info section.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "keys/command-table.h"
#include "keys/tables.h"

namespace {

struct TableCase {
  const char *name;
  const unsigned char *section;
  unsigned len;
};

// Sizes and record counts are checked where the tables are built; here each
// section must parse as the key file's reader parses it.
TEST(BuiltInTables, EachSectionIsWholeRecordsOfKnownActions)
{
  const TableCase cases[] = {
      {"default info", default_quillon_like_info_keys, default_quillon_like_info_keys_len},
      {"default echo area", default_quillon_like_ea_keys, default_quillon_like_ea_keys_len},
      {"vi info", default_vi_like_info_keys, default_vi_like_info_keys_len},
      {"vi echo area", default_vi_like_ea_keys, default_vi_like_ea_keys_len},
  };
  for (const TableCase &c : cases) {
    ASSERT_GT(c.len, 0u) << c.name;
    // Byte 0 stands before the first record, so both walks over a section start at index 1.
    EXPECT_EQ(c.section[0], 0) << c.name << ": stop byte";
    unsigned i = 1;
    while (i < c.len) {
      unsigned start = i;
      // Ends on the NUL after the keys, or on c.len if the table stops in mid-sequence; the length
      // check comes first so that nothing past the end is read.
      while (i < c.len && c.section[i])
        i++;
      ASSERT_GT(i, start) << c.name << ": empty sequence at " << start;
      // Both the NUL at i and the action byte at i + 1 must lie inside the section, since the next
      // check reads i + 1.
      ASSERT_LT(i + 1, c.len) << c.name << ": record cut short";
      EXPECT_LT(c.section[i + 1], A_NCOMMANDS) << c.name << " at " << start;
      i += 2;
    }
  }
}

// The records of a section in their order.
std::vector<std::pair<std::string, int>>
records_of(const unsigned char *section, unsigned len)
{
  std::vector<std::pair<std::string, int>> records;
  for (unsigned i = 1; i < len;) {
    unsigned start = i;
    while (i < len && section[i])
      i++;
    // A record cut short ends the walk without a failure, as this helper only collects.
    if (i + 1 >= len)
      break;
    // The bytes 'Z' 'Z' 0 N become the pair ("ZZ", N), and the walk moves on by four.
    records.emplace_back(std::string(reinterpret_cast<const char *>(section) + start, i - start),
                         section[i + 1]);
    i += 2;
  }
  return records;
}

TEST(BuiltInTables, NotationBecomesKeyBytes)
{
  struct Case {
    const unsigned char *section;
    unsigned len;
    std::string keys;
    const char *command;
  } cases[] = {
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\t",
       "move-to-next-xref"},
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\x18\x02",
       "list-visited-nodes"},
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\x1b\x0b\x05",
       "scroll-other-window-backward"},
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\x86",
       "show-footnotes"},
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\xad",
       "add-digit-to-numeric-arg"},
      {default_quillon_like_info_keys, default_quillon_like_info_keys_len, "\x1b\x1bOA",
       "prev-line"},
      {default_quillon_like_ea_keys, default_quillon_like_ea_keys_len, "\x0b\x28",
       "echo-area-kill-line"},
      {default_quillon_like_ea_keys, default_quillon_like_ea_keys_len, "\x18\x0b\x09",
       "echo-area-backward-kill-line"},
      {default_quillon_like_ea_keys, default_quillon_like_ea_keys_len, "\xff",
       "echo-area-backward-kill-word"},
      {default_vi_like_info_keys, default_vi_like_info_keys_len, "\x0b", "up-line"},
      {default_vi_like_info_keys, default_vi_like_info_keys_len, "'", "history-node"},
      {default_vi_like_info_keys, default_vi_like_info_keys_len, ":e", "view-file"},
      {default_vi_like_info_keys, default_vi_like_info_keys_len, "ZZ", "quit"},
      {default_vi_like_ea_keys, default_vi_like_ea_keys_len, "\x88",
       "echo-area-backward-kill-word"},
      {default_vi_like_ea_keys, default_vi_like_ea_keys_len, "\xa4", "echo-area-end-of-line"},
  };
  for (const Case &c : cases) {
    auto records = records_of(c.section, c.len);
    bool found = false;
    // The action byte is an index into function_doc_array, so the entry found by name is turned
    // into its index by pointer subtraction.
    for (const auto &r : records)
      if (r.first == c.keys && r.second == named_function(c.command) - function_doc_array)
        found = true;
    EXPECT_TRUE(found) << c.command;
  }
  // The first records keep their order.
  auto vi = records_of(default_vi_like_info_keys, default_vi_like_info_keys_len);
  // Guards the fixed indexes below, of which 11 is the highest.
  ASSERT_GE(vi.size(), 12u);
  // The int cast gives make_pair the same pair type as records_of returns.
  EXPECT_EQ(vi[0], std::make_pair(std::string("0"), int(A_info_add_digit_to_numeric_arg)));
  EXPECT_EQ(vi[10], std::make_pair(std::string("-"), int(A_info_add_digit_to_numeric_arg)));
  EXPECT_EQ(vi[11], std::make_pair(std::string("\t"), int(A_info_move_to_next_xref)));
}

}  // namespace
