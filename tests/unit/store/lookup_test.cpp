// The store's documents read through the file cache and node lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "options.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "support/files.h"

namespace {

// A node's contents run on past its header line, so the text is cut at the first newline. The
// strlen fallback covers contents without one.
std::string
header(NODE *node)
{
  const char *nl = strchr(node->contents, '\n');
  return std::string(node->contents, nl ? nl - node->contents : strlen(node->contents));
}

// display_pos is an offset into contents: for an anchor it marks where reading should begin, while
// contents still starts at the enclosing node.
std::string
at_display(NODE *node, size_t n)
{
  return std::string(node->contents + node->display_pos, n);
}

// A copy under a name of its own gives the test a file that has not been read yet, and one it may
// compress without touching the fixture.
void
copy_fixture(const scratch_dir &dir, const std::string &name, const std::string &as)
{
  spill(dir / as, slurp(fixture(name)));
}

void
run(const std::string &command)
{
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

TEST(Lookup, DirectTableFormFeedsAndAnchor)
{
  std::string path = fixture("direct.info");
  struct {
    const char *name, *header;
  } cases[] = {
      {"Top", "File: direct.info,  Node: Top,  Next: First,  Up: (dir)"},
      {"Second node", "File: direct.info,  Node: Second node,  Prev: First,  Up: Top"},
      {"Third", "File: direct.info,  Node: Third,  Up: Top"},
  };
  for (auto &c : cases) {
    NODE *node = info_get_node(path.c_str(), c.name, NODE_SCAN_DEFAULT);
    ASSERT_NE(node, nullptr) << c.name;
    EXPECT_EQ(header(node), c.header);
    // The two flags tell different things: the node came by way of the tag table, and the position
    // listed there was right without a correction.
    EXPECT_TRUE(node->flags & NF_TAG_TABLE);
    EXPECT_FALSE(node->flags & NF_TAGS_STALE) << c.name;
    info_free_node(node);
  }
  NODE *anchor = info_get_node(path.c_str(), "Anchor here", NODE_SCAN_DEFAULT);
  ASSERT_NE(anchor, nullptr);
  EXPECT_TRUE(anchor->flags & NF_ANCHOR);
  EXPECT_EQ(at_display(anchor, 19), "Here is the anchor.");
  info_free_node(anchor);
}

TEST(Lookup, WithoutTagTableAndWithCrLf)
{
  NODE *next = info_get_node(fixture("notable.info").c_str(), "Next one", NODE_SCAN_DEFAULT);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(header(next), "File: notable.info,  Node: Next one,  Prev: Top");
  // With no table in the file the node is found by scanning, which the missing flag shows.
  EXPECT_FALSE(next->flags & NF_TAG_TABLE);
  info_free_node(next);
  NODE *top = info_get_node(fixture("crlf.info").c_str(), "Top", NODE_SCAN_DEFAULT);
  ASSERT_NE(top, nullptr);
  // The search covers nodelen bytes, so it also shows that the length fits the text after the
  // carriage returns are gone.
  EXPECT_EQ(std::string(top->contents, top->nodelen).find('\r'), std::string::npos);
  info_free_node(top);
}

TEST(Lookup, StaleTableIsCorrectedUnlessStrict)
{
  scratch_dir dir;
  // Two names are used because files are cached: the strict and the tolerant lookup should both
  // start from a file that has not been read.
  copy_fixture(dir, "stale.info", "stale-a.info");
  copy_fixture(dir, "stale.info", "stale-b.info");
  strict_node_location_p = 1;
  NODE *strict = info_get_node((dir / "stale-b.info").c_str(), "Moved", NODE_SCAN_DEFAULT);
  // The option is a global, and a failing ASSERT returns from the test at once, so it is put back
  // before the result is checked.
  strict_node_location_p = 0;
  EXPECT_EQ(strict, nullptr);
  NODE *moved = info_get_node((dir / "stale-a.info").c_str(), "Moved", NODE_SCAN_DEFAULT);
  ASSERT_NE(moved, nullptr);
  // The header still says stale.info, since it comes from the file's contents and not from the
  // name the copy was given.
  EXPECT_EQ(header(moved), "File: stale.info,  Node: Moved,  Prev: Top");
  EXPECT_TRUE(moved->flags & NF_TAGS_STALE);
  info_free_node(moved);
}

TEST(Lookup, NodeAfterManyImagesWithAndWithoutStrictLocation)
{
  scratch_dir dir;
  // The tolerant mode could hide a wrong position by searching nearby, so the strict run shows
  // that the position itself is right. In the tolerant run the stale flag must stay clear for the
  // same reason.
  for (int strict : {0, 1}) {
    std::string name = "images-" + std::to_string(strict) + ".info";
    copy_fixture(dir, "images.info", name);
    strict_node_location_p = strict;
    NODE *after = info_get_node((dir / name).c_str(), "After", NODE_SCAN_DEFAULT);
    strict_node_location_p = 0;
    ASSERT_NE(after, nullptr) << "strict " << strict;
    EXPECT_EQ(header(after), "File: images.info,  Node: After,  Prev: Top");
    EXPECT_FALSE(after->flags & NF_TAGS_STALE);
    info_free_node(after);
  }
}

TEST(Lookup, SplitDocumentWithCompressedSubfiles)
{
  scratch_dir dir;
  copy_fixture(dir, "split.info", "split.info");
  copy_fixture(dir, "split.info-1", "split.info-1");
  copy_fixture(dir, "split.info-2", "split.info-2");
  // gzip and xz replace the subfile by one with a suffix, while the main file goes on naming
  // split.info-1 and split.info-2. The lookup has to find the compressed files from the plain
  // names.
  run("gzip '" + (dir / "split.info-1") + "'");
  run("xz '" + (dir / "split.info-2") + "'");
  std::string main_path = dir / "split.info";

  NODE *top = info_get_node(main_path.c_str(), "Top", NODE_SCAN_DEFAULT);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(header(top), "File: split.info,  Node: Top,  Next: Chapter");
  // filename names the subfile that was actually read, suffix included; the main file is kept in
  // parent.
  EXPECT_EQ(std::string(top->filename), dir / "split.info-1.gz");
  info_free_node(top);

  NODE *chapter = info_get_node(main_path.c_str(), "Chapter", NODE_SCAN_DEFAULT);
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(header(chapter), "File: split.info,  Node: Chapter,  Prev: Top,  Up: Top");
  EXPECT_EQ(std::string(chapter->filename), dir / "split.info-2.xz");
  ASSERT_NE(chapter->parent, nullptr);
  EXPECT_EQ(std::string(chapter->parent), main_path);
  // Comparing the masked value with both bits requires both to be set, where a plain truth test
  // would accept either.
  EXPECT_EQ(chapter->flags & (NF_SPLIT_TAGS | NF_COMPRESSED), NF_SPLIT_TAGS | NF_COMPRESSED);
  info_free_node(chapter);

  NODE *anchor = info_get_node(main_path.c_str(), "Split anchor", NODE_SCAN_DEFAULT);
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(at_display(anchor, 18), "An anchor follows.");
  info_free_node(anchor);
}

TEST(Lookup, SplitSubfileWithImagesAndAnAnchorUnderStrictLocation)
{
  // The subfile is named without its compression suffix in the indirect
  // table, so its positions must move by the expansion of the file read.
  for (const char *pack : {"", "gzip", "xz"}) {
    scratch_dir dir;
    std::string sep = "\x1f\n";
    std::string head = "Main.\n\n";
    // The marker begins with a zero byte, so its length is given explicitly; otherwise the
    // std::string would end up empty.
    std::string pic =
        std::string("\0\b[", 3) + "image src=\"x.png\" alt=\"a picture\"" + std::string("\0\b]", 3);
    std::string sub = head + sep + "File: s.info,  Node: Pics\n\n";
    for (int i = 0; i < 40; i++)
      sub += "Pic " + pic + "\n";
    sub += "Mark here.\n";
    long mark = static_cast<long>(sub.size() - head.size() - 11) + 3000;
    long later = static_cast<long>(sub.size() - head.size()) + 3000;
    sub += sep + "File: s.info,  Node: Later\n\nLater text.\n";
    // The literals are split after \x7f because a hex escape takes in all the hex digits that
    // follow, so the digits of 3000 must start a new literal.
    std::string main = head + sep + "Indirect:\ns.info-1: 3000\n" + sep +
                       "Tag Table:\n(Indirect)\nNode: Pics\x7f"
                       "3000\nRef: Mark\x7f" +
                       std::to_string(mark) + "\nNode: Later\x7f" + std::to_string(later) + "\n" +
                       sep + "End Tag Table\n";
    spill(dir / "s.info", main);
    spill(dir / "s.info-1", sub);
    if (*pack)
      run(std::string(pack) + " '" + (dir / "s.info-1") + "'");

    // Replacing the pictures changes the length of the text before Later and Mark. Under strict
    // location a position that was not moved along with them would make the lookup fail.
    strict_node_location_p = 1;
    NODE *node = info_get_node((dir / "s.info").c_str(), "Later", NODE_SCAN_DEFAULT);
    NODE *anchor = info_get_node((dir / "s.info").c_str(), "Mark", NODE_SCAN_DEFAULT);
    strict_node_location_p = 0;
    ASSERT_NE(node, nullptr) << pack;
    EXPECT_EQ(header(node), "File: s.info,  Node: Later") << pack;
    ASSERT_NE(anchor, nullptr) << pack;
    EXPECT_EQ(at_display(anchor, 10), "Mark here.") << pack;
    info_free_node(node);
    info_free_node(anchor);
  }
}

TEST(Lookup, EachSubfileMovesItsOwnTagsWhenFirstRead)
{
  // Both subfiles hold images before their second node; whichever is read
  // first, the other's positions stay as listed until it is read.
  std::string sep = "\x1f\n";
  std::string head = "Main.\n\n";
  std::string pic =
      std::string("\0\b[", 3) + "image src=\"x.png\" alt=\"p\"" + std::string("\0\b]", 3);
  std::string subs[2], table;
  // Positions run on across the subfiles, leaving out the preamble each one repeats. The first
  // body is 790 bytes long with Later1 at 750, so the second subfile is listed at 790 and Later2
  // at 790 + 30 + 40 * 36 = 2260.
  long first_byte = 0;
  std::string indirect;
  for (int s = 0; s < 2; s++) {
    std::string n = std::to_string(s + 1);
    std::string body = sep + "File: t.info,  Node: Pics" + n + "\n\n";
    // The second subfile gets twice as many pictures, so its shift differs from the first one's,
    // and applying the wrong shift would miss the node.
    for (int i = 0; i < 20 * (s + 1); i++)
      body += "Pic " + pic + "\n";
    long later = first_byte + static_cast<long>(body.size());
    body += sep + "File: t.info,  Node: Later" + n + "\n\nLater " + n + ".\n";
    subs[s] = head + body;
    indirect += "t.info-" + n + ": " + std::to_string(first_byte) + "\n";
    table += "Node: Pics" + n + "\x7f" + std::to_string(first_byte) + "\n";
    table += "Node: Later" + n + "\x7f" + std::to_string(later) + "\n";
    first_byte += static_cast<long>(body.size());
  }
  std::string main = head + sep + "Indirect:\n" + indirect + sep + "Tag Table:\n(Indirect)\n" +
                     table + sep + "End Tag Table\n";
  const char *orders[][2] = {{"Later1", "Later2"}, {"Later2", "Later1"}};
  for (auto &order : orders) {
    // A new directory for each order gives new path names, so the second round does not reuse the
    // cached files of the first, whose tags have already been moved.
    scratch_dir dir;
    spill(dir / "t.info", main);
    spill(dir / "t.info-1", subs[0]);
    spill(dir / "t.info-2", subs[1]);
    strict_node_location_p = 1;
    for (const char *name : order) {
      NODE *node = info_get_node((dir / "t.info").c_str(), name, NODE_SCAN_DEFAULT);
      ASSERT_NE(node, nullptr) << order[0] << " " << name;
      EXPECT_EQ(header(node), std::string("File: t.info,  Node: ") + name) << order[0];
      info_free_node(node);
    }
    strict_node_location_p = 0;
  }
}
