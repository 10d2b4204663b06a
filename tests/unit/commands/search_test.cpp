// Searching one node, the shortened target search, the exact-match rule of
// index entries, re-casing a matched part, virtual-index lines and building
// footnotes nodes, on the search fixtures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/apropos.h"
#include "commands/footnotes.h"
#include "commands/indices.h"
#include "commands/search.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "store/text-buffer.h"

namespace {

std::string
fixture(const std::string &name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/search/" + name;
}

// The caller owns the returned node and gives it back with info_free_node. A failed EXPECT does
// not end the test, so a missing node is reported here by its name and null still goes back.
NODE *
node_of(const char *nodename)
{
  NODE *node = info_get_node(fixture("search.info").c_str(), nodename, NODE_SCAN_DEFAULT);
  EXPECT_NE(node, nullptr) << nodename;
  return node;
}

// The offset of the first byte of text in node, from its contents.
long
offset_of(NODE *node, const char *text)
{
  const char *at = strstr(node->contents, text);
  EXPECT_NE(at, nullptr) << text;
  // -1 is also what the searches return for no match, so a word missing from the fixture is told
  // apart only by the failed check above.
  return at ? at - node->contents : -1;
}

TEST(SearchInNode, ForwardBackwardCaseAndRegexp)
{
  // The wanted offsets are measured in the node itself, so the table stays right when the
  // fixture's text moves.
  NODE *node = node_of("Intro");
  long beta = offset_of(node, "beta");
  long abc = offset_of(node, "abc");
  long literal = offset_of(node, "a.c text");
  // want is an offset into the node's contents, or -1 for no match. As a regexp, a.c matches abc,
  // which stands before the literal a.c; as a plain string only the dotted text counts. For the
  // backward rows, beta is four bytes long: from beta + 4 the whole word lies before the start,
  // from beta + 3 its last byte does not.
  struct Case {
    const char *string;
    long start;
    int dir, case_sensitive, regexp;
    long want;
  } cases[] = {
      {"beta", 0, 1, 0, 0, beta},
      // A match that begins at the start is found; one byte on, it is not.
      {"beta", beta, 1, 0, 0, beta},
      {"beta", beta + 1, 1, 0, 0, -1},
      {"BETA", 0, 1, 0, 0, beta},
      {"BETA", 0, 1, 1, 0, -1},
      {"a.c", 0, 1, 0, 1, abc},
      {"a.c", 0, 1, 0, 0, literal},
      // The header is never searched as text.
      {"Second", 0, 1, 0, 0, -1},
      // Backward the match's first byte, found only when it ends before
      // the start.
      {"beta", beta + 4, -1, 0, 0, beta},
      {"beta", beta + 3, -1, 0, 0, -1},
      {"beta", node->body_start - 1, -1, 0, 0, -1},
      {"beta", -1, 1, 0, 0, -1},
      // Past the end forward finds nothing, not the bytes after the node.
      {".", node->nodelen + 1, 1, 0, 1, -1},
      {"\x1f", node->nodelen + 1, 1, 0, 0, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(
        info_search_in_node(c.string, node, c.start, nullptr, c.dir, c.case_sensitive, c.regexp),
        c.want)
        << c.string << " from " << c.start << " dir " << c.dir;
  info_free_node(node);
}

TEST(SearchInNode, NameMatchPutsThePointInTheHeader)
{
  NODE *node = node_of("Second");
  long off = -1;
  // The return value is only a status; the place of the match comes back through off. An ASSERT is
  // needed, because with off still -1 the string below would be read from before the contents.
  ASSERT_EQ(info_search_in_node_internal("cond", node, 0, nullptr, 1, 0, 1, 0, &off, nullptr),
            search_success);
  EXPECT_EQ(std::string(node->contents + off, 4), "cond");
  // body_start is where the header ends, so a smaller offset shows that the name in the header was
  // hit, a part that info_search_in_node passes over.
  EXPECT_LT(off, node->body_start);
  info_free_node(node);
}

TEST(TargetSearch, TriesShorterLeadingParts)
{
  NODE *node = node_of("Intro");
  // The node has no "foo bar, nothing", so the search falls back to "foo bar" and lands where "foo
  // bar baz" begins. In the third row a tab ends a word just as a blank does, which leaves "foo".
  // When no leading part occurs, as with "zzz yyy", the result is -1.
  struct Case {
    const char *string;
    long want;
  } cases[] = {
      {"foo bar baz", offset_of(node, "foo bar baz")},
      {"foo bar, nothing", offset_of(node, "foo bar baz")},
      {"foo\tnothing else", offset_of(node, "foo bar")},
      {"Literal, a.c", offset_of(node, "Literal")},
      {"zzz yyy", -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(info_target_search_node(node, c.string, 0, 1), c.want) << c.string;
  info_free_node(node);
}

// After the name a label may have one blank and a pair of angle brackets with digits or nothing
// between them, and then it must end. So "foo <>" matches, while "foo<2>" lacks the blank, "foo
// <2" the closing bracket, and "foo <2> bar" goes on too long. Case counts: "Foo" is a different
// entry.
TEST(IndexEntryMatches, ExactOrWithANumberInAngleBrackets)
{
  struct Case {
    const char *label;
    int want;
  } cases[] = {
      {"foo", 1},         {"foo <2>", 1}, {"foo <>", 1}, {"foo <12>", 1},
      {"foo <2> bar", 0}, {"foo <x>", 0}, {"foobar", 0}, {"Foo", 0},
      {"foo <2", 0},      {"foo<2>", 0},  {"fo", 0},
  };
  for (const Case &c : cases) {
    // The cast only satisfies the type of the label field. The label is a string literal, so
    // index_entry_matches must not write to it.
    REFERENCE entry = {const_cast<char *>(c.label), nullptr, nullptr, 0, 0, 0};
    EXPECT_EQ(index_entry_matches(&entry, "foo", 3), c.want) << c.label;
  }
}

TEST(IndexRecase, FlipsTheFirstOccurrenceOnly)
{
  // The match is looked for without regard to case. If the part found has a capital it becomes
  // lower case, otherwise upper case: "FoO" turns into "foo", "foo" into "FOO". Bytes outside
  // ASCII stay as they are, and a label without the match is left alone.
  struct Case {
    const char *label, *match, *want;
  } cases[] = {
      {"foobar", "foo", "FOObar"},
      {"xFoo", "foo", "xfoo"},
      {"a foo and a foo", "foo", "a FOO and a foo"},
      {"FoO-x", "foo", "foo-x"},
      {"caf\xc3\xa9", "caf\xc3\xa9", "CAF\xc3\xa9"},
      {"nothing", "foo", "nothing"},
  };
  for (const Case &c : cases) {
    // index_recase_match changes the label in place, so it gets a writable copy and not the
    // literal.
    std::string label = c.label;
    index_recase_match(&label[0], c.match);
    EXPECT_EQ(label, c.want) << c.label;
  }
}

TEST(IndexGathering, EntriesRangesAndExistence)
{
  FILE_BUFFER *fb = info_find_file(fixture("search.info").c_str());
  ASSERT_NE(fb, nullptr);
  REFERENCE **list = info_indices_of_file_buffer(fb);
  ASSERT_NE(list, nullptr);
  // The order matters: the ranges checked below are positions in this list.
  const char *labels[] = {"foo", "foo <1>", "foobar", "xFoo", "bar"};
  for (int i = 0; i < 5; i++) {
    ASSERT_NE(list[i], nullptr);
    EXPECT_STREQ(list[i]->label, labels[i]);
    EXPECT_STREQ(list[i]->filename, fb->filename);
  }
  // The list carries no count; a null pointer after the last entry ends it.
  EXPECT_EQ(list[5], nullptr);
  EXPECT_EQ(list[0]->line_number, 6);
  // The names of the index nodes come back through globals and not through the list. The count is
  // asserted because the lines below read element 0.
  ASSERT_EQ(index_nodenames_index, 1);
  EXPECT_STREQ(index_nodenames[0]->name, "Index");
  EXPECT_EQ(index_nodenames[0]->first, 0);
  // last is inclusive: five entries from one index node give the range 0 to 4.
  EXPECT_EQ(index_nodenames[0]->last, 4);
  EXPECT_STREQ(initial_index_nodename, "Index");
  info_free_references(list);
}

TEST(FormatReference, ColumnsAndTheLineNote)
{
  // A file name is put in parentheses only when it differs from the "doc" passed in, as with
  // (other)Top. The line note belongs behind 62 columns; in the last row label and node name
  // already reach past that, so the note moves to a line of its own after 62 blanks. Numbers are
  // padded to four places, which keeps 6 and 12 flush right.
  struct Case {
    const char *label, *filename, *nodename;
    int line;
    std::string want;
  } cases[] = {
      {"foo", "doc", "Intro", 6,
       "* foo:                                   Intro.               (line    6)\n"},
      {"bar", "other", "Top", 0,
       "* bar:                                   (other)Top.          (line    0)\n"},
      {"a label long enough to pass the column", "doc", "A Node Name That Is Long", 12,
       "* a label long enough to pass the column: A Node Name That Is Long. \n" +
           std::string(62, ' ') + "(line   12)\n"},
  };
  for (const Case &c : cases) {
    // The record is filled by position, so a change in the order of REFERENCE's fields has to be
    // carried over here.
    REFERENCE ref = {const_cast<char *>(c.label),
                     const_cast<char *>(c.filename),
                     const_cast<char *>(c.nodename),
                     0,
                     0,
                     c.line};
    struct text_buffer buf;
    text_buffer_init(&buf);
    format_reference(&ref, "doc", &buf);
    // The text is taken by its length, off, so the check does not rely on a closing null byte.
    EXPECT_EQ(std::string(buf.base, buf.off), c.want) << c.label;
    text_buffer_free(&buf);
  }
}

TEST(VirtualIndex, NodeOfTheMadeBuffer)
{
  std::string text = "\n\n\x1f\nFile: doc,  Node: Index for `oo',  Up: Top\n\nbody\n* Menu:\n\n";
  char *contents = strdup(text.c_str());
  FILE_BUFFER *fb = create_virtindex_file_buffer("doc", contents, text.size());
  EXPECT_EQ(fb->flags, NF_INTERNAL | NF_KEEP_CONTENTS);
  NODE *node = create_virtindex_node(fb);
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->nodename, "Index for `oo'");
  // This compares pointers, not text: the node shares the buffer's file name. That is why the
  // cleanup below frees the node's name and record but not its filename.
  EXPECT_EQ(node->filename, fb->filename);
  EXPECT_EQ(std::string(node->contents, 5), "File:");
  // The body starts at the empty line that follows the header line.
  EXPECT_EQ(node->contents[node->body_start], '\n');
  // No further separator follows in the text, so the node runs to the end of the buffer.
  EXPECT_EQ(node->nodelen, static_cast<long>(strlen(node->contents)));
  free(node->nodename);
  free(node);
}

TEST(Footnotes, AfterTheSeparatorOrInTheirOwnNode)
{
  struct Case {
    const char *node;
    const char *want;  // null: no footnotes
  } cases[] = {
      {"Intro", "*** Footnotes appearing in the node `Intro' ***\n\n"
                "(1) The first footnote of Intro.\n\n"},
      {"Second", "*** Footnotes appearing in the node `Second' ***\n\n"
                 "   (1) The footnote of Second.\n\n"},
      {"Top", nullptr},
  };
  for (const Case &c : cases) {
    NODE *node = node_of(c.node);
    NODE *fn = make_footnotes_node(node);
    // A node without footnotes gives null and not an empty node, so in this branch there is
    // nothing to free.
    if (!c.want) {
      EXPECT_EQ(fn, nullptr) << c.node;
    } else {
      ASSERT_NE(fn, nullptr) << c.node;
      EXPECT_EQ(std::string(fn->contents, fn->nodelen), c.want);
      // nodelen does not count the closing null byte, but the byte must be there.
      EXPECT_EQ(fn->contents[fn->nodelen], '\0');
      EXPECT_STREQ(fn->nodename, "*Footnotes*");
      EXPECT_TRUE(fn->flags & NF_INTERNAL);
      // The footnotes node has contents of its own, apart from those of the node it was made from,
      // so both are released separately.
      free(fn->contents);
      free(fn);
    }
    info_free_node(node);
  }
}

}  // namespace
