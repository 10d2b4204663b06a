/*
 * Checks the parsing of node specifications and the reference lists built from menus and cross
 * references. info_parse_node and info_parse_label leave their results in the info_parsed_
 * globals, so these are read before the next parse. The menu and cross reference functions return
 * null-terminated arrays of REFERENCE pointers, which the caller passes on to a joining function
 * or frees with info_free_references. The last tests follow that ownership through concatenation
 * and ReferenceList.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

// Makes null a value that can be compared and printed, and keeps it distinct from an empty string,
// which the parser could return by mistake.
std::string
or_null(const char *s)
{
  return s ? s : "(null)";
}

struct spec_case {
  const char *text;
  int mode;
  const char *file, *node;
  int line;
};

// A node record over a text; nothing in it is owned.
NODE
node_over(std::string &text)
{
  // The node borrows the string's buffer, so the string must outlive the node and must not be
  // changed in a way that reallocates it.
  NODE n = {};
  n.contents = &text[0];
  n.nodelen = static_cast<long>(text.size());
  return n;
}

struct ref_row {
  const char *label, *file, *node;
  int line;
};

void
expect_refs(REFERENCE **refs, const std::vector<ref_row> &rows, const std::string &what)
{
  // Entries are compared as far as both lists reach, and the break keeps a surplus entry from
  // indexing past the rows. The separate count below then reports a list that is too long or too
  // short.
  size_t n = 0;
  for (REFERENCE **r = refs; r && *r; r++, n++) {
    if (n >= rows.size())
      break;
    EXPECT_EQ(or_null((*r)->label), or_null(rows[n].label)) << what << " #" << n;
    EXPECT_EQ(or_null((*r)->filename), or_null(rows[n].file)) << what << " #" << n;
    EXPECT_EQ(or_null((*r)->nodename), or_null(rows[n].node)) << what << " #" << n;
    EXPECT_EQ((*r)->line_number, rows[n].line) << what << " #" << n;
  }
  size_t total = 0;
  for (REFERENCE **r = refs; r && *r; r++)
    total++;
  EXPECT_EQ(total, rows.size()) << what;
}

}  // namespace

TEST(ParseNode, Table)
{
  // A period ends a node name when white space follows, so "Node.name," keeps its period, and so
  // does "Name." at the end of the text. Parentheses in a file name nest. The line number follows
  // C notation: 0x10 is 16 and 010 is 8.
  const spec_case cases[] = {
      {"  (manual)Files. and more", NODE_SCAN_DEFAULT, "manual", "Files", 0},
      {"(manual)", NODE_SCAN_DEFAULT, "manual", nullptr, 0},
      {"(manual", NODE_SCAN_DEFAULT, "manual", nullptr, 0},
      {"(a(b)c)Node", NODE_SCAN_DEFAULT, "a(b)c", "Node", 0},
      {"(dir) Top", NODE_SCAN_DEFAULT, "dir", "Top", 0},
      {"Node, Next", NODE_SCAN_DEFAULT, nullptr, "Node", 0},
      {"Node.name,", NODE_SCAN_DEFAULT, nullptr, "Node.name", 0},
      {"Name. more", NODE_SCAN_DEFAULT, nullptr, "Name", 0},
      {"Name.\nmore", NODE_SCAN_DEFAULT, nullptr, "Name", 0},
      {"Name.", NODE_SCAN_DEFAULT, nullptr, "Name.", 0},
      {"ls(1)", NODE_SCAN_VERBATIM, nullptr, "ls(1)", 0},
      {"Two\n   lines. x", NODE_SCAN_MULTILINE, nullptr, "Two lines", 0},
      {"Two\nlines.", NODE_SCAN_DEFAULT, nullptr, "Two", 0},
      {"v. 2. x", NODE_SCAN_HEADER, nullptr, "v. 2. x", 0},
      {"Target.  (line 12)", NODE_SCAN_DEFAULT, nullptr, "Target", 12},
      {"Target. (line 0x10)", NODE_SCAN_DEFAULT, nullptr, "Target", 16},
      {"Target.\n  (line 010)", NODE_SCAN_DEFAULT, nullptr, "Target", 8},
      {"Target. no line", NODE_SCAN_DEFAULT, nullptr, "Target", 0},
  };
  for (const auto &c : cases) {
    info_parse_node(c.text, c.mode);
    EXPECT_EQ(or_null(info_parsed_filename), or_null(c.file)) << c.text;
    EXPECT_EQ(or_null(info_parsed_nodename), or_null(c.node)) << c.text;
    EXPECT_EQ(info_parsed_line_number, c.line) << c.text;
  }
}

TEST(ParseNode, EveryParseStartsWithLineZero)
{
  info_parse_node("Target. (line 12)", NODE_SCAN_DEFAULT);
  ASSERT_EQ(info_parsed_line_number, 12);
  // The 12 left by the previous parse must not survive one that finds no text at all, whether it
  // is given an empty string or null.
  info_parse_node("", NODE_SCAN_DEFAULT);
  EXPECT_EQ(info_parsed_line_number, 0);
  EXPECT_EQ(info_parsed_nodename, nullptr);
  info_parse_node("Target. (line 12)", NODE_SCAN_DEFAULT);
  info_parse_node(nullptr, NODE_SCAN_DEFAULT);
  EXPECT_EQ(info_parsed_line_number, 0);
}

TEST(ParseLabel, HeaderPointers)
{
  // Labels are looked for in the header line alone, and the "Up: x" in the body is there to catch
  // a search that runs on. Case does not matter, but the label must match in full, so "Previous:"
  // does not find "Prev:".
  std::string text =
      "File: m.info,  Node: Two,  Next: (other)Three,  Prev: One,  Up: Top\n\nUp: x\n";
  NODE n = node_over(text);
  struct {
    const char *label, *file, *node;
  } cases[] = {
      {"Next:", "other", "Three"},
      {"prev:", nullptr, "One"},
      {"Up:", nullptr, "Top"},
      {"Previous:", nullptr, nullptr},
  };
  for (auto &c : cases) {
    info_parse_label(c.label, &n);
    EXPECT_EQ(or_null(info_parsed_filename), or_null(c.file)) << c.label;
    EXPECT_EQ(or_null(info_parsed_nodename), or_null(c.node)) << c.label;
  }
}

TEST(Menu, ItemsOfANode)
{
  // An item needs a star, a blank and a colon on the same line: the colon on the line after "No
  // colon" does not complete it, and "*Not an item" lacks the blank. The target may still stand on
  // the next line, as for Split.
  std::string text = "File: m.info,  Node: Top\n\nIntro text.\n\n* menu:\n\n"
                     "* Intro::            The start.\n"
                     "* Files: (manual)File Names.   Names of files.\n"
                     "* Lines: Target.  (line 12)\n"
                     "* Hex: Target. (line 0x10)\n"
                     "* No colon on this line\n  Next line: has one\n"
                     "*Not an item: x\n"
                     "* Split:\n    Next line target.\n";
  NODE n = node_over(text);
  REFERENCE **menu = info_menu_of_node(&n);
  expect_refs(menu,
              {{"Intro", nullptr, "Intro", 0},
               {"Files", "manual", "File Names", 0},
               {"Lines", nullptr, "Target", 12},
               {"Hex", nullptr, "Target", 16},
               {"Split", nullptr, "Next line target", 0}},
              "menu");
  ASSERT_NE(menu, nullptr);
  // start is the label's offset in the node's text; end is just after its colon.
  EXPECT_EQ(menu[0]->start, static_cast<int>(text.find("Intro::")));
  // "Intro:" is 6 characters long, so end lies between the two colons.
  EXPECT_EQ(menu[0]->end, static_cast<int>(text.find("Intro::") + 6));
  EXPECT_EQ(menu[1]->start, static_cast<int>(text.find("Files:")));
  info_free_references(menu);
}

TEST(Menu, NoMenuLineOrNoItems)
{
  // The item looks valid but has no menu line before it, so it is not collected. A menu line
  // without items gives null as well, and not an empty list.
  std::string none = "File: m,  Node: A\n\nJust text.\n* Item:: not in a menu\n";
  NODE a = node_over(none);
  EXPECT_EQ(info_menu_of_node(&a), nullptr);
  std::string empty = "File: m,  Node: B\n\n* Menu:\n\nNothing listed.\n";
  NODE b = node_over(empty);
  EXPECT_EQ(info_menu_of_node(&b), nullptr);
}

TEST(Xrefs, AcrossLines)
{
  // Unlike a menu item, a cross reference may break inside its label, and the line break becomes
  // one blank in the result. The last note has no colon at all and must yield no entry.
  std::string text =
      "File: m,  Node: A\n\nSee *Note Intro:: first, then *note Files: (manual)File\n"
      "Names, and also *Note Long\nlabel: Target Node. Then\n"
      "*note Over: two\n  lines.  Also *Note Line: Spot. (line 7)\n"
      "*Note nothing here\nor here\n";
  NODE n = node_over(text);
  REFERENCE **xrefs = info_xrefs_of_node(&n);
  expect_refs(xrefs,
              {{"Intro", nullptr, "Intro", 0},
               {"Files", "manual", "File Names", 0},
               {"Long label", nullptr, "Target Node", 0},
               {"Over", nullptr, "two lines", 0},
               {"Line", nullptr, "Spot", 7}},
              "xrefs");
  ASSERT_NE(xrefs, nullptr);
  // The offsets refer to the text as it stands, with its line break, although the label itself has
  // been joined to "Long label".
  EXPECT_EQ(xrefs[2]->start, static_cast<int>(text.find("Long\nlabel")));
  EXPECT_EQ(xrefs[2]->end, static_cast<int>(text.find("label: Target") + 6));
  info_free_references(xrefs);
}

TEST(ReferenceLists, Helpers)
{
  std::string text = "x\n\n* Menu:\n* A::\n* B: Bee. (line 3)\n";
  NODE n = node_over(text);
  REFERENCE **one = info_menu_of_node(&n);
  REFERENCE **two = info_menu_of_node(&n);
  ASSERT_NE(one, nullptr);

  EXPECT_EQ(info_get_labeled_reference("B", one), one[1]);
  // Labels are compared with case here, unlike the pointers in a node header.
  EXPECT_EQ(info_get_labeled_reference("b", one), nullptr);
  EXPECT_EQ(info_get_labeled_reference("A", nullptr), nullptr);

  REFERENCE *copy = info_copy_reference(one[1]);
  EXPECT_STREQ(copy->label, "B");
  EXPECT_STREQ(copy->nodename, "Bee");
  EXPECT_EQ(copy->filename, nullptr);
  EXPECT_EQ(copy->start, one[1]->start);
  EXPECT_EQ(copy->end, one[1]->end);
  EXPECT_EQ(copy->line_number, 3);
  // The copy must own its strings: both entries are freed later, and a shared label would be freed
  // twice.
  EXPECT_NE(copy->label, one[1]->label);
  REFERENCE *single[] = {copy, nullptr};
  // The list is going to be freed along with its entries, so the array on the stack has to be
  // duplicated on the heap first.
  REFERENCE **owned = static_cast<REFERENCE **>(xmemdup(single, sizeof single));

  // With null on one side the other list is returned as it is, with no new array to free.
  EXPECT_EQ(info_concatenate_references(one, nullptr), one);
  EXPECT_EQ(info_concatenate_references(nullptr, one), one);
  // Joining takes over both arrays, so the pointer is fetched while two is still valid. The
  // entries move unchanged, which places this one at index 2, after the two from the first list.
  REFERENCE *first_of_two = two[0];
  REFERENCE **all = info_concatenate_references(one, two);
  all = info_concatenate_references(all, owned);
  std::vector<std::string> labels;
  for (REFERENCE **r = all; *r; r++)
    labels.push_back((*r)->label);
  EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "A", "B", "B"}));
  EXPECT_EQ(all[2], first_of_two);
  // This frees all five entries, the copy included; one, two and owned were given up when they
  // were joined.
  info_free_references(all);
  info_free_references(nullptr);
}

// A list of fresh entries labelled with the given texts, as a menu gives.
REFERENCE **
labelled(std::vector<std::string> labels)
{
  // The extra slot holds the terminating null, so even an empty list of labels gives a valid
  // array.
  auto **list = static_cast<REFERENCE **>(xmalloc((labels.size() + 1) * sizeof(REFERENCE *)));
  for (size_t i = 0; i < labels.size(); i++) {
    // The new entry is cleared before its label is set, so that its other string fields are null
    // when the list is freed.
    list[i] = static_cast<REFERENCE *>(xmalloc(sizeof(REFERENCE)));
    *list[i] = {};
    list[i]->label = xstrdup(labels[i].c_str());
  }
  list[labels.size()] = nullptr;
  return list;
}

std::vector<std::string>
labels_of(REFERENCE **list)
{
  std::vector<std::string> labels;
  for (REFERENCE **r = list; r && *r; r++)
    labels.push_back((*r)->label);
  return labels;
}

TEST(ReferenceLists, AppendKeepsOrderAndMovesEntries)
{
  ReferenceList list;
  EXPECT_EQ(list.release(), nullptr);
  REFERENCE **first = labelled({"a", "b"});
  // append takes over the array that is passed in, so the entry is remembered beforehand in order
  // to compare it later.
  REFERENCE *a = first[0];
  list.append(first);
  // Neither null nor a list that holds nothing but its terminator adds an entry.
  list.append(nullptr);
  list.append(labelled({}));
  REFERENCE **second = labelled({"c"});
  REFERENCE *c = second[0];
  list.append(second);
  EXPECT_EQ(list.size(), 3u);
  REFERENCE **all = list.release();
  EXPECT_EQ(labels_of(all), (std::vector<std::string>{"a", "b", "c"}));
  // The entries themselves move; nothing is copied.
  EXPECT_EQ(all[0], a);
  EXPECT_EQ(all[2], c);
  // release gives the array to the caller and leaves the list empty, so a second call has nothing
  // to return and the entries are freed once, below.
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(list.release(), nullptr);
  info_free_references(all);

  // Many small lists, as one per manual, come out whole and in order; the
  // entries still held when the list goes are freed with it.
  ReferenceList many;
  std::vector<std::string> want;
  for (int i = 0; i < 2000; i++) {
    std::string x = std::to_string(i);
    many.append(labelled({x, x + "+"}));
    want.push_back(x);
    want.push_back(x + "+");
  }
  REFERENCE **joined = many.release();
  EXPECT_EQ(labels_of(joined), want);
  info_free_references(joined);
  ReferenceList dropped;
  dropped.append(labelled({"kept until the end"}));
}

TEST(CanonicalizeWhitespace, Table)
{
  // A run of blanks, tabs and newlines becomes one blank, and runs at either end disappear, so
  // text made of white space alone becomes empty.
  struct {
    const char *in, *out;
  } cases[] = {
      {"  a \t\n b  ", "a b"}, {"", ""}, {"   ", ""}, {"a", "a"}, {"a\n\nb\tc", "a b c"},
  };
  for (auto &c : cases) {
    std::string s = c.in;
    // The text shrinks in place while s keeps its old size, so the result is read up to its
    // terminator.
    canonicalize_whitespace(&s[0]);
    EXPECT_STREQ(s.c_str(), c.out) << c.in;
  }
  canonicalize_whitespace(nullptr);
}
