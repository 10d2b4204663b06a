/*
 * Checks how text is cut into lines and how those lines are parsed. findlines produces the line
 * records; parse_dir_file turns them into nodes with their menu sections, and parse_input turns
 * them into entries tied to section titles. Both parsers hand back linked lists through pointers
 * that the caller sets beforehand and frees afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dirkeeper/file.h"

namespace {

// A newline ends a line and does not open another: "a\n" is one line, "a\n\n" two, and a last line
// without a newline still counts. One extra record with a null start closes the vector and is not
// included in nlines, so 600 lines give 601 records.
TEST(Findlines, LinesAndEndRecord)
{
  const struct {
    std::string text;
    int nlines;
  } cases[] = {
      {"", 0},
      {"a", 1},
      {"a\n", 1},
      {"a\n\n", 2},
      {"\n", 1},
      {"a\nb", 2},
      {std::string(600, '\n'), 600},
  };
  for (const auto &c : cases) {
    // No valid count is -1, so a count that was never set cannot pass for an empty text.
    int nlines = -1;
    std::vector<line_data> lines = findlines(c.text.data(), c.text.size(), &nlines);
    EXPECT_EQ(nlines, c.nlines) << c.text.size() << " bytes";
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.nlines) + 1);
    EXPECT_EQ(lines.back().start, nullptr);
  }
  int nlines;
  std::string text = "one\n\ntwo";
  std::vector<line_data> lines = findlines(text.data(), text.size(), &nlines);
  // size leaves out the newline, which is why the empty line has size 0.
  EXPECT_EQ(std::string(lines[0].start, lines[0].size), "one");
  EXPECT_EQ(lines[1].size, 0u);
  EXPECT_EQ(std::string(lines[2].start, lines[2].size), "two");
}

// Sections of one parsed node: title, first line, end line.
struct SectionRow {
  const char *title;
  int start_line, end_line;
};

TEST(ParseDirFile, NodesAndSections)
{
  const std::string text = "Preamble\n"                              // 0
                           "\x1f\n"                                  // 1
                           "File: dir,\tNode: Top\tThis\n"           // 2
                           "\n"                                      // 3
                           "Heading before the menu\n"               // 4
                           "* Menu:\n"                               // 5
                           "\n"                                      // 6
                           "Archiving\n"                             // 7
                           "* Tar: (tar).  Archives.\n"              // 8
                           "  continued\n"                           // 9
                           "\n"                                      // 10
                           "\r\n"                                    // 11: a lone CR is a title
                           "\tindented\n"                            // 12
                           "Texts\n"                                 // 13
                           "\x1f\n"                                  // 14
                           "File: dir, Node: Other, Node:  Last,\n"  // 15
                           "* Menu:\n"                               // 16
                           "Tools\n";                                // 17
  int nlines;
  std::vector<line_data> lines = findlines(text.data(), text.size(), &nlines);
  node *nodes = nullptr;
  parse_dir_file(lines, nlines, &nodes);

  ASSERT_NE(nodes, nullptr);
  // The list runs newest first, so the node read last is its head. The preamble before the first
  // separator makes no node.
  node *last = nodes, *top = nodes->next;
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->next, nullptr);
  EXPECT_EQ(top->name, "Top");
  EXPECT_EQ(top->start_line, 1);
  // A node runs from its separator line up to, but not including, the next one: 1 to 14 for Top.
  // The last node ends at 18, the number of lines.
  EXPECT_EQ(top->end_line, 14);
  EXPECT_EQ(top->menu_start, lines[6].start);
  // When a line has two Node: fields the later one counts; blanks before the name and the comma
  // after it are dropped.
  EXPECT_EQ(last->name, "Last");
  EXPECT_EQ(last->start_line, 14);
  EXPECT_EQ(last->end_line, 18);

  const SectionRow top_rows[] = {{"Archiving", 8, 11}, {"\r", 12, 13}, {"Texts", 14, 14}};
  menu_section *s = top->sections;
  for (const SectionRow &row : top_rows) {
    ASSERT_NE(s, nullptr) << row.title;
    EXPECT_EQ(s->name, row.title);
    EXPECT_EQ(s->start_line, row.start_line) << row.title;
    EXPECT_EQ(s->end_line, row.end_line) << row.title;
    s = s->next;
  }
  EXPECT_EQ(s, nullptr);
  ASSERT_NE(last->sections, nullptr);
  EXPECT_EQ(last->sections->name, "Tools");
  EXPECT_EQ(last->sections->end_line, 18);
  free_dir_nodes(nodes);
}

TEST(ParseDirFile, NoSeparatorNoNodes)
{
  const std::string text = "* Menu:\nTexts\n";
  int nlines;
  std::vector<line_data> lines = findlines(text.data(), text.size(), &nlines);
  node *nodes = nullptr;
  parse_dir_file(lines, nlines, &nodes);
  // Without a separator even a menu line creates nothing, and the pointer keeps the null it was
  // given.
  EXPECT_EQ(nodes, nullptr);
}

// One entry as parse_input reads it: its text and its section titles.
struct EntryRow {
  const char *text;
  std::vector<std::string> sections;
};

std::vector<std::string>
titles(const spec_entry *e)
{
  std::vector<std::string> result;
  // Entries share one list of sections, to which new ones are added at the front. With C, B, A in
  // the list, the entry under C starts at C and has B as its tail, so the tail is the first
  // section that is no longer the entry's own.
  for (const spec_section *s = e->entry_sections; s && s != e->entry_sections_tail; s = s->next)
    result.push_back(s->name);
  return result;
}

void
expect_entries(const std::string &text, spec_section *given, const std::vector<EntryRow> &rows)
{
  int nlines;
  std::vector<line_data> lines = findlines(text.data(), text.size(), &nlines);
  // parse_input may put new sections in front, so the list is followed through this variable and
  // not through given.
  spec_section *sections = given;
  spec_entry *entries = nullptr;
  int count = parse_input(lines, nlines, &sections, &entries, 0);
  EXPECT_EQ(count, static_cast<int>(rows.size())) << text;
  const spec_entry *e = entries;
  // The list runs newest first; the rows are in file order.
  std::vector<const spec_entry *> in_order;
  for (; e; e = e->next)
    in_order.insert(in_order.begin(), e);
  // This has to stop the function, since the loop below indexes both vectors with the same number.
  ASSERT_EQ(in_order.size(), rows.size()) << text;
  for (size_t i = 0; i < rows.size(); i++) {
    EXPECT_EQ(in_order[i]->text, rows[i].text) << text;
    EXPECT_EQ(titles(in_order[i]), rows[i].sections) << rows[i].text;
  }
  free_spec_entries(entries);
  // This also frees the sections the caller passed in, so they must come from new and must not be
  // used afterwards.
  free_spec_sections(sections);
}

TEST(ParseInput, GroupsOfSectionsAndEntries)
{
  // Section lines in a row form one group, newest first, so x belongs to B and A. A section line
  // after an entry starts a new group, so y belongs to C alone.
  expect_entries("INFO-DIR-SECTION A\nINFO-DIR-SECTION B\n"
                 "START-INFO-DIR-ENTRY\n* x: (x).\nEND-INFO-DIR-ENTRY\n"
                 "INFO-DIR-SECTION C\n"
                 "START-INFO-DIR-ENTRY\n* y: (y).\nEND-INFO-DIR-ENTRY\n",
                 nullptr, {{"* x: (x).\n", {"B", "A"}}, {"* y: (y).\n", {"C"}}});
  // An entry that comes before any section line goes under Miscellaneous; a later section line
  // does not change that.
  expect_entries("START-INFO-DIR-ENTRY\n* x: (x).\nEND-INFO-DIR-ENTRY\n"
                 "INFO-DIR-SECTION C\n"
                 "START-INFO-DIR-ENTRY\n* y: (y).\nEND-INFO-DIR-ENTRY\n",
                 nullptr, {{"* x: (x).\n", {"Miscellaneous"}}, {"* y: (y).\n", {"C"}}});
  // Within one block, a line that starts with a blank continues the entry and a line that starts
  // with a star opens the next one.
  expect_entries("INFO-DIR-SECTION S\nSTART-INFO-DIR-ENTRY\n"
                 "* a: (a).  One\n  more.\n* b: (b).\nEND-INFO-DIR-ENTRY\n",
                 nullptr, {{"* a: (a).  One\n  more.\n", {"S"}}, {"* b: (b).\n", {"S"}}});
  // An empty line in front of an entry becomes an entry of its own.
  expect_entries("START-INFO-DIR-ENTRY\n\n* a: (a).\nEND-INFO-DIR-ENTRY\n", nullptr,
                 {{"\n", {"Miscellaneous"}}, {"* a: (a).\n", {"Miscellaneous"}}});
  // A stray END line, an empty block and a START line that ends the text give no entries and no
  // error.
  expect_entries("END-INFO-DIR-ENTRY\nSTART-INFO-DIR-ENTRY\nEND-INFO-DIR-ENTRY\n"
                 "START-INFO-DIR-ENTRY",
                 nullptr, {});
}

TEST(ParseInput, GivenSectionsWinOverSectionLines)
{
  spec_section *given = new spec_section;
  given->name = "Given";
  expect_entries("INFO-DIR-SECTION Ignored\n"
                 "START-INFO-DIR-ENTRY\n* a: (a).\nEND-INFO-DIR-ENTRY\n",
                 given, {{"* a: (a).\n", {"Given"}}});
}

TEST(ParseInputDeathTest, UnmatchedStart)
{
  // Entry text that runs to the end of the input is an error, and so is a second START before the
  // END. EXPECT_EXIT runs the call in a child process, so its exit with status 1 does not end the
  // test program.
  const char *texts[] = {
      "START-INFO-DIR-ENTRY\n* a: (a).\n",
      "START-INFO-DIR-ENTRY\n* a: (a).\nSTART-INFO-DIR-ENTRY\nEND-INFO-DIR-ENTRY\n",
  };
  for (const char *text : texts)
    EXPECT_EXIT(expect_entries(text, nullptr, {}), testing::ExitedWithCode(1),
                "START-INFO-DIR-ENTRY without matching END-INFO-DIR-ENTRY");
}

}  // namespace
