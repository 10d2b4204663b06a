/*
 * Checks how build_tags_and_nodes turns a file's text into a null-terminated list of tags. A tag
 * table near the end of the text is used when there is one; otherwise the text is scanned for
 * nodes. A table marked as indirect also needs the list of subfiles, and its offsets are mapped
 * into them. The helpers compose such texts piece by piece, and each buffer builds its tags on
 * construction and frees them when it goes out of scope. The last two tests measure the start of a
 * node's body and a node's length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/nodes.h"
#include "store/tag-table.h"
#include "xalloc.h"

namespace {

// A file buffer over a text, as if loaded from /d/manual.info.
struct buffer {
  FILE_BUFFER *fb;
  // The paths, contents and size have to be in place before build_tags_and_nodes runs, because the
  // tags are made from them. Path and name are separate copies since the destructor frees both.
  // memcpy is used so that a NUL inside the text would not cut it short.
  explicit buffer(const std::string &text, const char *path = "/d/manual.info")
  {
    fb = make_file_buffer();
    fb->fullpath = xstrdup(path);
    fb->filename = xstrdup(path);
    fb->contents = static_cast<char *>(xmalloc(text.size() + 1));
    memcpy(fb->contents, text.data(), text.size());
    fb->contents[text.size()] = '\0';
    fb->filesize = text.size();
    build_tags_and_nodes(fb);
  }
  // Tags can point at fullpath and at the subfile names, so they are released before the strings.
  ~buffer()
  {
    free_file_buffer_tags(fb);
    free(fb->contents);
    free(fb->fullpath);
    free(fb->filename);
    free(fb);
  }
  // Gives an empty list when fb->tags is null, so tests can compare names without checking the
  // pointer first.
  std::vector<std::string> names() const
  {
    std::vector<std::string> v;
    for (TAG **t = fb->tags; t && *t; t++)
      v.push_back((*t)->nodename);
    return v;
  }
  // Does no bounds check: compare names() or count() first.
  TAG *tag(size_t i) const { return fb->tags[i]; }
  size_t count() const
  {
    size_t n = 0;
    for (TAG **t = fb->tags; t && *t; t++)
      n++;
    return n;
  }
};

const std::string sep = "\x1f\n";

std::string
node(const std::string &name, const std::string &body = "Text.\n")
{
  return sep + "File: manual.info,  Node: " + name + ",  Up: Top\n\n" + body;
}

// Builds one table line: label, blank, name, a DEL byte, the decimal offset and a newline.
std::string
entry(const std::string &label, const std::string &name, long offset)
{
  return label + " " + name + "\x7f" + std::to_string(offset) + "\n";
}

}  // namespace

TEST(TagTable, DirectTableGivesListedPositions)
{
  std::string text = "preamble\n" + node("Top") + node("Second");
  // Taken before the table is added, while the last separator is still the one that opens
  // "Second": 9 bytes of preamble plus 49 for the first node give 58.
  long second = static_cast<long>(text.rfind(sep));
  text += sep + "Tag Table:\n" + entry("Node:", "Top", 9) + entry("Ref:", "Mark", 60) +
          entry("Node:", "Second", second) + sep + "End Tag Table\n";
  buffer b(text);
  EXPECT_EQ(b.fb->flags & (NF_TAG_TABLE | NF_SPLIT_TAGS), NF_TAG_TABLE);
  ASSERT_EQ(b.names(), (std::vector<std::string>{"Top", "Mark", "Second"}));
  EXPECT_EQ(b.tag(0)->nodestart, 9);
  // A listed node has -1 here, a length not yet measured, while an anchor made by "Ref:" has
  // length 0.
  EXPECT_EQ(b.tag(0)->nodelen, -1);
  EXPECT_EQ(b.tag(1)->nodestart, 60);
  EXPECT_EQ(b.tag(1)->nodelen, 0);
  EXPECT_EQ(b.tag(2)->nodestart, second);
  // Compares pointers: the tag shares the buffer's path and holds no copy.
  EXPECT_EQ(b.tag(0)->filename, b.fb->fullpath);
  EXPECT_GE(b.fb->tags_slots, 100);
}

TEST(TagTable, AnyLetterCaseAndLabelAnywhereInLine)
{
  std::string text = node("Top") + sep + "tag table:\n" +
                     "  node: Top\x7f"
                     "0\n" +
                     sep + "end tag table\n";
  buffer b(text);
  EXPECT_TRUE(b.fb->flags & NF_TAG_TABLE);
  ASSERT_EQ(b.names(), std::vector<std::string>{"Top"});
  EXPECT_EQ(b.tag(0)->nodestart, 0);
}

TEST(TagTable, LastEntryWithoutDelIsDropped)
{
  // "Node: Three" has no DEL and no offset before the separator that closes the table. Listed
  // offsets are not checked against the text here: "Two" really begins at 49, yet its entry with
  // 40 is kept.
  std::string text = node("Top") + node("Two") + sep + "Tag Table:\n" + entry("Node:", "Top", 0) +
                     entry("Node:", "Two", 40) + "Node: Three\n" + sep + "End Tag Table\n";
  buffer b(text);
  EXPECT_EQ(b.names(), (std::vector<std::string>{"Top", "Two"}));
}

TEST(TagTable, OffsetsOutOfRangeAreRefused)
{
  // The first number does not fit in a long and the second has no digits. Each bad entry is
  // dropped by itself, so the good one after them is still read.
  std::string text = node("Top") + sep + "Tag Table:\n" +
                     "Node: Huge\x7f"
                     "99999999999999999999999\n" +
                     "Node: Junk\x7f"
                     "x\n" +
                     entry("Node:", "Top", 0) + sep + "End Tag Table\n";
  buffer b(text);
  EXPECT_EQ(b.names(), std::vector<std::string>{"Top"});
}

TEST(TagTable, TableBeyondTheLastThousandBytesIsScanned)
{
  // The 1200 trailing bytes push the table out of reach. It lists just "Top", so finding "Two" as
  // well shows that the names came from scanning.
  std::string text = node("Top") + node("Two", "Second.\n") + sep + "Tag Table:\n" +
                     entry("Node:", "Top", 0) + sep + "End Tag Table\n" + std::string(1200, 'x');
  buffer b(text);
  EXPECT_FALSE(b.fb->flags & NF_TAG_TABLE);
  // Scanning finds every node, each with its length measured.
  ASSERT_EQ(b.names(), (std::vector<std::string>{"Top", "Two"}));
  EXPECT_EQ(b.tag(0)->nodestart, 0);
  // A measured length starts after the separator and ends before the next one: 49 - 2 = 47.
  EXPECT_EQ(b.tag(0)->nodelen, static_cast<long>(node("Top").size() - sep.size()));
  EXPECT_EQ(b.tag(1)->nodestart, static_cast<long>(node("Top").size()));
}

TEST(TagTable, ScanningRules)
{
  // names, starts and lens run in parallel, one element per expected tag. A start is the offset of
  // the separator, while a length leaves the separator out: "Node: A" with its newline and "ab"
  // with its newline make 8 + 3 = 11.
  struct scan_case {
    const char *what;
    std::string text;
    std::vector<std::string> names;
    std::vector<long> starts, lens;
  };
  const scan_case cases[] = {
      {"no separator at all", "just text\n", {}, {}, {}},
      {"FF US FF LF counts as four bytes", "\f\x1f\f\nNode: A\nab\n", {"A"}, {0}, {11}},
      {"form feed inside a node ends it", "\x1f\nNode: A\nab\fcd\n", {"A"}, {0}, {10}},
      {"a header with only Ref: is an anchor",
       "\x1f\nRef: Here\n\x1f\nNode: B\nx\n",
       {"Here", "B"},
       {0, 12},
       {0, 10}},
      {"a header without a label adds nothing",
       "\x1f\nFile: a\n\x1f\nNode: B,  Next\n",
       {"B"},
       {10},
       {15}},
      {"a period and a blank stay inside a header's name",
       "\x1f\nNode: Using Dr. Memory,  Next: .Dot\n\x1f\nNode: .Dot\n",
       {"Using Dr. Memory", ".Dot"},
       {0, 38},
       {36, 11}},
  };
  for (const auto &c : cases) {
    buffer b(c.text);
    EXPECT_EQ(b.names(), c.names) << c.what;
    // The second bound keeps a list that came out too short from being read past its end.
    for (size_t i = 0; i < c.names.size() && i < b.count(); i++) {
      EXPECT_EQ(b.tag(i)->nodestart, c.starts[i]) << c.what;
      EXPECT_EQ(b.tag(i)->nodelen, c.lens[i]) << c.what;
    }
  }
}

namespace {

// Takes the subfile lines and the tag lines as text, so a test can leave either part empty.
std::string
split_main(const std::string &indirect, const std::string &entries)
{
  // The preamble before the first separator is 12 bytes long.
  // "(indirect)" in any case marks the table and is passed over as an entry.
  return std::string("Main file.\n\n") + sep + "Indirect:\n" + indirect + sep + "Tag Table:\n" +
         "(indirect)\n" + entries + sep + "End Tag Table\n";
}

}  // namespace

TEST(TagTable, SplitOffsetsMapIntoSubfiles)
{
  // A tag belongs to the last subfile that starts at or before its offset. Its position is the
  // offset minus that start, plus the 12 bytes of preamble: 700 - 500 + 12 = 212. Offset 500
  // itself falls in the second subfile, at 12.
  buffer b(split_main("manual.info-1: 0\nmanual.info-2: 500\n", entry("Node:", "Top", 20) +
                                                                    entry("Node:", "Far", 700) +
                                                                    entry("Ref:", "Mark", 500)));
  EXPECT_EQ(b.fb->flags & (NF_TAG_TABLE | NF_SPLIT_TAGS), NF_TAG_TABLE | NF_SPLIT_TAGS);
  ASSERT_NE(b.fb->subfiles, nullptr);
  // Subfile names are completed with the directory of the main file's path.
  EXPECT_STREQ(b.fb->subfiles[0], "/d/manual.info-1");
  EXPECT_STREQ(b.fb->subfiles[1], "/d/manual.info-2");
  EXPECT_EQ(b.fb->subfiles[2], nullptr);
  ASSERT_EQ(b.names(), (std::vector<std::string>{"Top", "Far", "Mark"}));
  EXPECT_EQ(b.tag(0)->filename, b.fb->subfiles[0]);
  EXPECT_EQ(b.tag(0)->nodestart, 20 - 0 + 12);
  EXPECT_EQ(b.tag(1)->filename, b.fb->subfiles[1]);
  EXPECT_EQ(b.tag(1)->nodestart, 212);
  EXPECT_EQ(b.tag(2)->filename, b.fb->subfiles[1]);
  EXPECT_EQ(b.tag(2)->nodestart, 12);
  EXPECT_EQ(b.tag(2)->nodelen, 0);
}

TEST(TagTable, SplitFailures)
{
  {
    // A tag before the first subfile leaves neither tags nor subfiles.
    buffer b(split_main("manual.info-1: 100\n", entry("Node:", "Top", 50)));
    EXPECT_EQ(b.fb->tags, nullptr);
    EXPECT_EQ(b.fb->subfiles, nullptr);
    // The flag records that a table was found, even though no tags could be made from it.
    EXPECT_TRUE(b.fb->flags & NF_TAG_TABLE);
  }
  {
    // No subfile lines: no tags.
    buffer b(split_main("", entry("Node:", "Top", 50)));
    EXPECT_EQ(b.fb->tags, nullptr);
    EXPECT_EQ(b.fb->subfiles, nullptr);
  }
  {
    // No "Indirect:" node at all: the table is there but gives no tags.
    std::string text = node("Top") + sep + "Tag Table:\n(Indirect)\n" + entry("Node:", "Top", 0) +
                       sep + "End Tag Table\n";
    buffer b(text);
    EXPECT_TRUE(b.fb->flags & NF_TAG_TABLE);
    EXPECT_EQ(b.fb->tags, nullptr);
  }
  {
    // A table with no entries keeps the subfiles.
    buffer b(split_main("manual.info-1: 0\n", ""));
    EXPECT_EQ(b.fb->tags, nullptr);
    ASSERT_NE(b.fb->subfiles, nullptr);
    EXPECT_STREQ(b.fb->subfiles[0], "/d/manual.info-1");
    EXPECT_TRUE(b.fb->flags & NF_SPLIT_TAGS);
  }
}

TEST(TagTable, RebuildReplacesOldTags)
{
  buffer b(node("Top"));
  ASSERT_EQ(b.names(), std::vector<std::string>{"Top"});
  // Set by hand to stand for a leftover of an earlier build; the rebuild has to clear it.
  b.fb->flags |= NF_SPLIT_TAGS;
  std::string more = node("Other");
  free(b.fb->contents);
  b.fb->contents = xstrdup(more.c_str());
  b.fb->filesize = more.size();
  // The old tags are not freed by the caller first; the call replaces them.
  build_tags_and_nodes(b.fb);
  EXPECT_EQ(b.names(), std::vector<std::string>{"Other"});
  EXPECT_FALSE(b.fb->flags & NF_SPLIT_TAGS);
}

TEST(BodyStart, Table)
{
  // The body begins after the separator, if any, the header line and one blank line, if any. In
  // the first row that is 2 + 18 + 1 = 21; without a newline the body starts at the end of the
  // text.
  struct {
    const char *contents;
    long body;
  } cases[] = {
      {"\x1f\nFile: a,  Node: T\n\nBody", 21},
      {"File: a,  Node: T\nBody", 18},
      {"\f\x1f\f\nNode: T\n\nx", 13},
      {"Node: T", 7},
  };
  for (auto &c : cases) {
    NODE n = {};
    n.contents = const_cast<char *>(c.contents);
    node_set_body_start(&n);
    EXPECT_EQ(n.body_start, c.body) << c.contents;
  }
}

TEST(NodeLength, StopsAtSeparatorBytes)
{
  char text[] = "abc\fdef\x1fghi";
  SEARCH_BINDING b = {text, 0, 11, 0};
  EXPECT_EQ(get_node_length(&b), 3);
  // Offset 4 is just past the form feed, and 8 just past the unit separator. Starting on either of
  // those bytes would find the node already ended.
  b.start = 4;
  EXPECT_EQ(get_node_length(&b), 3);
  b.start = 8;
  EXPECT_EQ(get_node_length(&b), 3);
  // A form feed after the separator does not shorten the node; the end of
  // the range does.
  char later[] = "ab\x1f\fc";
  SEARCH_BINDING l = {later, 0, 5, 0};
  EXPECT_EQ(get_node_length(&l), 2);
  l.end = 1;
  EXPECT_EQ(get_node_length(&l), 1);
  // Start and end are now equal, and an empty range has length 0.
  l.start = 1;
  EXPECT_EQ(get_node_length(&l), 0);
}
