/*
 * Checks how windows share the rows of the screen when they are split, resized, tiled or deleted,
 * and the text of their mode lines. A test starts from fresh_windows(), acts on the global window
 * list and compares layout() or the mode line with what is expected. Heights leave out the mode
 * line under each window, and the last screen row is the echo area, so a single window on 24 lines
 * has 24 - 2 = 22 rows.
 */
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "screen/layout-map.h"
#include "screen/modeline.h"
#include "screen/terminal.h"
#include "screen/window.h"
#include "store/internal-node.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

struct Rows {
  size_t first_row, height;
  bool operator==(const Rows &o) const { return first_row == o.first_row && height == o.height; }
};

// gtest prints a mismatch through this and finds it by argument type, so it has to stay in the
// namespace of Rows.
std::ostream &
operator<<(std::ostream &os, const Rows &r)
{
  return os << "{" << r.first_row << ", " << r.height << "}";
}

// Rows in list order. The next first_row is first_row + height + 1, the extra row being the mode
// line: {0, 10} is followed by row 11.
std::vector<Rows>
layout()
{
  std::vector<Rows> rows;
  for (WINDOW *w = windows; w; w = w->next)
    rows.push_back({w->first_row, w->height});
  return rows;
}

// Three windows of 10, 6 and 4 rows on a 24-line screen, the middle active.
void
three_windows()
{
  fresh_windows(80, 24);
  ASSERT_NE(window_make_window(nullptr), nullptr);  // 11 and 10
  active_window = windows->next;
  ASSERT_NE(window_make_window(nullptr), nullptr);  // 11, 5 and 4
  window_change_window_height(windows, -1);         // 10, 6 and 4
  // A failure here leaves only this helper, and the calling test runs on.
  ASSERT_EQ(layout(), (std::vector<Rows>{{0, 10}, {11, 6}, {18, 4}}));
}

TEST(Windows, FirstLayoutOf24Lines)
{
  fresh_windows(80, 24);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 22}}));
  EXPECT_EQ(the_echo_area->first_row, 23u);
  EXPECT_EQ(the_echo_area->height, 1u);
  EXPECT_EQ(windows->width, 80u);
}

TEST(Windows, SplitTakesTheBottomHalf)
{
  fresh_windows(80, 24);
  // The new mode line costs one of the 22 rows; of the other 21 the old window keeps 11 and the
  // new one gets 10.
  WINDOW *made = window_make_window(nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 11}, {12, 10}}));
  EXPECT_EQ(made->first_row + made->height, 22u);  // its mode line
  EXPECT_EQ(active_window, windows);
}

TEST(Windows, SplitRefusedBelowSixRows)
{
  fresh_windows(80, 24);
  window_make_window(nullptr);
  // The six rows go to the lower window, 10 + 6 = 16, and the active one is left with 5, too few
  // to split.
  window_change_window_height(windows, -6);
  ASSERT_EQ(windows->height, 5u);
  EXPECT_EQ(window_make_window(nullptr), nullptr);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 5}, {6, 16}}));
}

struct HeightCase {
  int amount;
  std::vector<Rows> expected;
};

class ChangeHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(ChangeHeight, AgainstNeighbours)
{
  three_windows();
  window_change_window_height(active_window, GetParam().amount);
  EXPECT_EQ(layout(), GetParam().expected) << GetParam().amount;
}

// Growing by 8 takes the upper window from 10 to 3 rows and the lower from 4 to 3; growing by 9 is
// not granted in part but changes nothing. Shrinking may leave the window itself 2 rows, so -4 is
// granted (6 - 4 = 2) and -5 is not.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeHeight,
    testing::Values(HeightCase{6, {{0, 4}, {5, 12}, {18, 4}}},    // all from above
                    HeightCase{8, {{0, 3}, {4, 14}, {19, 3}}},    // 7 above, 1 below
                    HeightCase{9, {{0, 10}, {11, 6}, {18, 4}}},   // refused
                    HeightCase{-4, {{0, 10}, {11, 2}, {14, 8}}},  // to the lower neighbour
                    HeightCase{-5, {{0, 10}, {11, 6}, {18, 4}}},  // would leave 1 row
                    HeightCase{-7, {{0, 10}, {11, 6}, {18, 4}}}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Windows, ShrinkFiveRowsByThreeNotFour)
{
  fresh_windows(80, 24);
  window_make_window(nullptr);
  window_change_window_height(windows, -6);
  // 5 - 4 would leave one row, so the call changes nothing; 5 - 3 leaves the allowed two.
  window_change_window_height(windows, -4);
  EXPECT_EQ(windows->height, 5u);
  window_change_window_height(windows, -3);
  EXPECT_EQ(windows->height, 2u);
}

TEST(Windows, ResizeSpreadsTheChange)
{
  fresh_windows(80, 24);
  window_make_window(nullptr);
  // Six more lines give each of the two windows three: 11 + 3 = 14 and 10 + 3 = 13.
  window_new_screen_size(100, 30);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 14}, {15, 13}}));
  EXPECT_EQ(the_echo_area->first_row, 29u);
  EXPECT_EQ(windows->width, 100u);
  EXPECT_EQ(windows->next->width, 100u);
  window_new_screen_size(80, 24);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 11}, {12, 10}}));
}

struct SqueezeCase {
  const char *name;
  int shrink_first, shrink_second;  // applied after splitting 24 rows into 11 and 10
  int new_height;
  std::vector<Rows> expected;
};

class ShrinkSqueeze : public testing::TestWithParam<SqueezeCase> {};

// A shrink that leaves any window with fewer than two rows lays them all
// out anew, also when the share of each window rounds to nothing.
TEST_P(ShrinkSqueeze, LaysOutAnew)
{
  const SqueezeCase &c = GetParam();
  fresh_windows(80, 24);
  window_make_window(nullptr);
  if (c.shrink_first)
    window_change_window_height(windows, -c.shrink_first);
  if (c.shrink_second)
    window_change_window_height(windows->next, -c.shrink_second);
  // The terminal shrank with the screen, as a resize reports it.
  terminal_lines = c.new_height;
  window_new_screen_size(80, c.new_height);
  EXPECT_EQ(layout(), c.expected) << c.name;
  EXPECT_EQ(the_echo_area->first_row, static_cast<size_t>(c.new_height - 1)) << c.name;
}

// In the first case the windows have 11 - 5 = 6 and 10 + 5 = 15 rows, and losing 12 lines takes 6
// from each, leaving the first none. The new layout shares 12 - 3 = 9 rows as 4 and 5, the 3 being
// two mode lines and the echo area. In the second the lower window has only 10 - 8 = 2 rows to
// lose from, so 23 - 3 = 20 rows become 10 and 10. In the third each loses 2, giving 9 and 8.
INSTANTIATE_TEST_SUITE_P(
    Table, ShrinkSqueeze,
    testing::Values(
        SqueezeCase{"the first window's share is all its rows", 5, 0, 12, {{0, 4}, {5, 5}}},
        SqueezeCase{"one row less for a window of two rows", 0, 8, 23, {{0, 10}, {11, 10}}},
        SqueezeCase{"an even spread that fits stays", 0, 0, 20, {{0, 9}, {10, 8}}}),
    [](const auto &info) { return std::to_string(info.index); });

// At namespace scope, where a lambda without captures can reach it.
std::vector<WINDOW *> notified;

TEST(Windows, TinyScreenDeletesThenHides)
{
  fresh_windows(80, 24);
  TestNode n(numbered_lines(40));
  window_set_node_of_window(windows, &n.node);
  // Kept for comparing the address only, since this window is deleted by the resize below.
  WINDOW *first = windows;
  window_make_window(nullptr);
  notified.clear();
  window_deletion_notifier = [](WINDOW *w) { notified.push_back(w); };
  window_new_screen_size(80, 5);
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], first);
  ASSERT_EQ(windows->next, nullptr);
  EXPECT_EQ(windows->height, 0u);
  EXPECT_EQ(windows->line_starts, nullptr);
  EXPECT_EQ(windows->line_count, 0u);
  // The column has to come out as 0 with no line table to consult.
  EXPECT_EQ(window_get_cursor_column(windows), 0);
}

struct ReturnCase {
  int small;
};

class ShownAgain : public testing::TestWithParam<int> {};

// Growing back must not add the difference to the hidden window's height of 0: it gets the full 22
// rows again, and its lines are counted anew.
TEST_P(ShownAgain, FreshHeightAfterGrowing)
{
  fresh_windows(80, 24);
  TestNode n(numbered_lines(40));
  window_set_node_of_window(windows, &n.node);
  window_new_screen_size(80, GetParam());
  EXPECT_EQ(windows->height, 0u);
  window_new_screen_size(80, 24);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 22}}));
  EXPECT_EQ(the_echo_area->first_row, 23u);
  EXPECT_EQ(windows->line_count, 40u);
}

INSTANTIATE_TEST_SUITE_P(Heights, ShownAgain, testing::Values(5, 3, 0),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(Windows, DeleteGivesRowsToTheActiveNeighbour)
{
  fresh_windows(80, 24);
  WINDOW *lower = window_make_window(nullptr);
  active_window = lower;
  WINDOW *upper = windows;
  // The active window takes the 11 rows and the freed mode line: 10 + 11 + 1 = 22.
  window_delete_window(upper);
  EXPECT_EQ(windows, lower);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 22}}));
  window_delete_window(lower);  // the only window stays
  EXPECT_EQ(windows, lower);
}

TEST(Windows, TileGivesEqualHeights)
{
  three_windows();
  // The 23 rows above the echo area make 7 for each window, mode line included, and the last takes
  // the 2 left over: heights 6, 6 and 8.
  window_tile_windows(1);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 6}, {7, 6}, {14, 8}}));
}

struct ModeCase {
  const char *name;
  int lines, pagetop, height;
  int flags;         // node flags
  const char *file;  // null: the reader's own node
  const char *parent;
  int width;
  std::string expected;
};

std::string
padded(std::string text, size_t width)
{
  // Also cuts a text longer than the width.
  text.resize(width, '-');
  return text;
}

class ModeLine : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeLine, Text)
{
  const ModeCase &c = GetParam();
  fresh_windows(c.width, 24);
  TestNode n(numbered_lines(c.lines), c.file ? c.file : "");
  if (!c.file)
    name_internal_node(&n.node, &n.nodename[0]);
  n.node.parent = c.parent ? const_cast<char *>(c.parent) : nullptr;
  n.node.flags |= c.flags;
  window_set_node_of_window(windows, &n.node);
  // Set directly, past the layout, so that the table can choose the page size the position is
  // worked out from.
  windows->height = static_cast<size_t>(c.height);
  windows->pagetop = c.pagetop;
  window_make_modeline(windows);
  EXPECT_EQ(std::string(windows->modeline), c.expected) << c.name;
}

// The position follows from lines, pagetop and height: 0 + 20 covers 10 lines, so All; 15 + 20
// reaches past 30, so Bot. 53 of 100 lines shows 52%, because 53 / 100 in single precision lies
// just under 0.53 and the fraction of the percentage is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeLine,
    testing::Values(
        ModeCase{"all", 10, 0, 20, 0, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 10 lines --All--", 80)},
        ModeCase{"top", 30, 0, 20, 0, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 30 lines --Top--", 80)},
        ModeCase{"bottom", 30, 15, 20, 0, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 30 lines --Bot--", 80)},
        ModeCase{"percent", 100, 5, 20, 0, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 100 lines -- 5%--", 80)},
        ModeCase{"single precision", 100, 53, 20, 0, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 100 lines --52%--", 80)},
        ModeCase{"compressed", 10, 0, 20, NF_COMPRESSED, "/d/a.info.gz", nullptr, 80,
                 padded("--zz-Info: (a.info.gz)Top, 10 lines --All--", 80)},
        ModeCase{"subfile", 10, 0, 20, 0, "/d/a.info-2", "/d/a.info", 80,
                 padded("-----Info: (a.info)Top, 10 lines --All-- Subfile: a.info-2", 80)},
        ModeCase{"stale tags", 10, 0, 20, NF_TAGS_STALE, "/d/a.info", nullptr, 80,
                 padded("-----Info: (a.info)Top, 10 lines --All----*** Tags out of Date ***", 80)},
        ModeCase{"internal node", 10, 0, 20, 0, nullptr, nullptr, 80,
                 padded("-----Info: Top, 10 lines --All--", 80)},
        ModeCase{"cut at the width", 10, 0, 20, 0, "/d/a.info", nullptr, 20,
                 "-----Info: (a.info)T"},
        ModeCase{"names in printed forms", 10, 0, 20, 0, "/d/\033[2Jx", nullptr, 80,
                 padded("-----Info: (^[[2Jx)Top, 10 lines --All--", 80)},
        ModeCase{"line ends in names move no cursor", 10, 0, 20, 0, "/d/a\rb\nc", nullptr, 80,
                 padded("-----Info: (a^Mb^Jc)Top, 10 lines --All--", 80)}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(ModeLine, CombiningMarksInANameTakeNoColumn)
{
  if (!setlocale(LC_ALL, "C.UTF-8"))
    GTEST_SKIP() << "no C.UTF-8 locale";
  fresh_windows(60, 24);
  std::string name;
  // An e with a combining acute accent is three bytes but one column. The whole text has more
  // bytes than the window has columns, so counting bytes would cut the line instead of padding it.
  for (int i = 0; i < 10; i++)
    name += "e\xcc\x81";
  TestNode n(numbered_lines(3), "/d/a.info", name.c_str());
  window_set_node_of_window(windows, &n.node);
  window_make_modeline(windows);
  std::string text = "-----Info: (a.info)" + name + ", 3 lines --All--";
  // 46 columns of text in 66 bytes, padded to the 60 columns of the window.
  EXPECT_EQ(std::string(windows->modeline), text + std::string(60 - 46, '-'));
  // The locale is process-wide and must not carry over into later tests.
  setlocale(LC_ALL, "C");
}

TEST(ModeLine, ReorderingControlsInANameAreEscaped)
{
  if (!setlocale(LC_ALL, "C.UTF-8"))
    GTEST_SKIP() << "no C.UTF-8 locale";
  fresh_windows(80, 24);
  // U+202E and U+2067 take three bytes each, and every byte becomes a four-character octal escape.
  // A hex escape in a literal runs on while hex digits follow, so a letter from a to f right after
  // one would alter it.
  TestNode n(numbered_lines(3), "/d/a\xe2\x80\xae.info", "T\xe2\x81\xa7op");
  window_set_node_of_window(windows, &n.node);
  window_make_modeline(windows);
  EXPECT_EQ(std::string(windows->modeline),
            padded("-----Info: (a\\342\\200\\256.info)T\\342\\201\\247op, 3 lines --All--", 80));
  setlocale(LC_ALL, "C");
}

TEST(ModeLine, WrapMarkAndNoNode)
{
  fresh_windows(80, 24);
  // One toggle on a fresh window is what puts the $ in the second column.
  window_toggle_wrap(windows);
  window_make_modeline(windows);
  EXPECT_EQ(std::string(windows->modeline),
            padded("-$---Info: (*no file*)*no node*, 0 lines --All--", 80));
}

}  // namespace

namespace {

// A document window above a window on the reader's own "*Help*" node.
struct DocAndHelp : testing::Test {
  void SetUp() override
  {
    fresh_windows(80, 24);
    name_internal_node(&help.node, &help.nodename[0]);
    window_set_node_of_window(windows, &doc.node);
  }
  TestNode doc{numbered_lines(40)};
  TestNode help{numbered_lines(5), "", "*Help*"};
};

TEST_F(DocAndHelp, StateAndLookups)
{
  WINDOW *lower = window_make_window(&help.node);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(get_internal_info_window("*Help*"), lower);
  EXPECT_EQ(get_internal_info_window("*Footnotes*"), nullptr);
  EXPECT_EQ(get_window_of_node(&doc.node), windows);

  windows->pagetop = 7;
  windows->point = 60;
  SEARCH_STATE state{};
  window_get_state(windows, &state);
  EXPECT_EQ(state.node, &doc.node);
  EXPECT_EQ(state.pagetop, 7);
  EXPECT_EQ(state.point, 60);
  window_set_state(lower, &state);
  EXPECT_EQ(lower->node, &doc.node);
  EXPECT_EQ(lower->pagetop, 7);
  EXPECT_EQ(lower->point, 60);
  // 40 rather than the 5 lines of the help node: the line count has to follow the node that the
  // state brings.
  EXPECT_EQ(lower->line_count, 40u);
}

TEST_F(DocAndHelp, TileStyleZeroLeavesInternalWindows)
{
  window_make_window(nullptr);  // 11 and 10
  active_window = windows->next;
  window_make_window(&help.node);  // 11, 5 and 4 (help)
  // Help keeps its place from row 18 on; the 18 rows above it make 9 for each of the other two, 8
  // and a mode line.
  window_tile_windows(0);
  EXPECT_EQ(layout(), (std::vector<Rows>{{0, 8}, {9, 8}, {18, 4}}));
}

}  // namespace
