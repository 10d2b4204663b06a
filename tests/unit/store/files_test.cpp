/*
 * Checks the file cache and the lookup of nodes on small documents put together as strings, so
 * that byte offsets follow from string sizes. with_tag_table, node_text and entry build a
 * document, FileCache::load writes it to disk and gets its buffer, and
 * info_get_node_of_file_buffer or info_get_node then looks up nodes in it. Buffers stay with the
 * cache, while the nodes handed to a test are released with info_free_node. A repeated
 * info_find_file notices a change on disk only after info_begin_file_checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <utime.h>

#include "store/files.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "support/files.h"

namespace {

// Stands in front of each node. Node contents begin after it, which is why expected texts are cut
// with substr(2).
const std::string sep = "\x1f\n";

// A document with a direct tag table whose entries are given as text.
std::string
with_tag_table(const std::string &body, const std::string &entries)
{
  return body + sep + "Tag Table:\n" + entries + sep + "End Tag Table\n";
}

std::string
node_text(const std::string &name, const std::string &text)
{
  return "File: doc,  Node: " + name + ",  Up: (dir)\n\n" + text;
}

std::string
entry(const std::string &name, long offset, bool anchor = false)
{
  // The name and the decimal offset are parted by a DEL byte: entry("Top", 11) gives "Node: Top",
  // DEL, "11". For a node the offset is that of its separator, for an anchor that of a place
  // inside a node.
  return std::string(anchor ? "Ref: " : "Node: ") + name + "\x7f" + std::to_string(offset) + "\n";
}

std::string
node_string(NODE *node)
{
  // Contents point into a longer text, so nodelen and not a NUL says where the node ends.
  return std::string(node->contents, node->nodelen);
}

struct FileCache : testing::Test {
  scratch_dir dir;
  // The setting is global, so a value left behind would change lookups in later tests.
  void TearDown() override { strict_node_location_p = 0; }
  FILE_BUFFER *load(const std::string &name, const std::string &text)
  {
    spill(dir / name, text);
    return info_find_file((dir / name).c_str());
  }
};

TEST_F(FileCache, ListedPositionsAreConfirmedOrCorrected)
{
  std::string pre = "Preamble.\n\n";
  std::string top = sep + node_text("Top", "The top.\n");
  // The 600 letters put late_at - 500 in the middle of this node, far from a separator, so a wrong
  // offset there cannot be taken for a right one.
  std::string padding = sep + node_text("Padding", std::string(600, 'p') + "\n");
  std::string late = sep + node_text("Late", "Found late.\n");
  std::string body = pre + top + padding + late;
  // Late is the last piece of body, so this is the offset of its separator.
  long late_at = body.size() - late.size();

  // A wrong offset, 500 bytes too early or 30 too late, is corrected by a search and the node is
  // marked NF_TAGS_STALE. In strict mode only the exact offset finds the node, and nothing is
  // searched.
  struct Case {
    long listed;
    bool strict;
    bool found;
    bool stale;
  } cases[] = {
      {late_at, false, true, false},     {late_at - 500, false, true, true},
      {late_at + 30, false, true, true}, {late_at - 500, true, false, false},
      {late_at, true, true, false},
  };
  int n = 0;
  for (const Case &c : cases) {
    strict_node_location_p = c.strict;
    // A new name for each case keeps the cache from returning the buffer of the case before, whose
    // tag was already corrected.
    std::string name = "stale" + std::to_string(n++) + ".info";
    FILE_BUFFER *fb =
        load(name, with_tag_table(body, entry("Top", pre.size()) + entry("Late", c.listed)));
    ASSERT_NE(fb, nullptr);
    NODE *node = info_get_node_of_file_buffer("Late", fb);
    ASSERT_EQ(node != nullptr, c.found) << c.listed << " strict " << c.strict;
    if (!node)
      continue;
    EXPECT_EQ(node_string(node), late.substr(2)) << c.listed;
    EXPECT_EQ((node->flags & NF_TAGS_STALE) != 0, c.stale) << c.listed;
    // The tag now holds the true position, so the next lookup is quick.
    EXPECT_EQ(fb->tags[1]->nodestart, late_at);
    // The second lookup starts from the corrected tag, so its node must not carry the stale mark.
    NODE *again = info_get_node_of_file_buffer("Late", fb);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->flags & NF_TAGS_STALE, 0);
    EXPECT_EQ(node_string(again), late.substr(2));
    info_free_node(node);
    info_free_node(again);
  }
}

TEST_F(FileCache, QuickCheckAcceptsTheUsByteOfAFormFeedSeparator)
{
  std::string pre = "Preamble.\n";
  std::string node = "\f\x1f\n" + node_text("Top", "Text.\n");
  // The form feed is at pre.size() and the entry points one byte further, at the separator byte
  // itself. That has to count as an exact position.
  FILE_BUFFER *fb = load("ff.info", with_tag_table(pre + node, entry("Top", pre.size() + 1)));
  NODE *top = info_get_node_of_file_buffer(nullptr, fb);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->flags & NF_TAGS_STALE, 0);
  // Form feed, separator byte and newline are skipped, three bytes instead of the usual two.
  EXPECT_EQ(node_string(top), node.substr(3));
  info_free_node(top);
}

TEST_F(FileCache, AnchorGivesItsNodeWithThePointAtTheAnchor)
{
  std::string pre = "Preamble.\n";
  std::string node = sep + node_text("Top", std::string(60, 'x') + "\n");
  long top_at = pre.size();
  FILE_BUFFER *fb =
      load("anchor.info",
           with_tag_table(pre + node, entry("Top", top_at) + entry("Spot", top_at + 40, true) +
                                          entry("Beyond", top_at + node.size() + 4, true)));
  // Spot is 40 bytes past the separator of Top, and the contents start 2 bytes after that, so the
  // point is 38. Beyond lies past the end of the node and is held to its last byte: the node has
  // 98 bytes with its separator and 96 without, so the point is 95.
  struct Case {
    const char *name;
    unsigned long display_pos;
  } cases[] = {{"Spot", 38}, {"Beyond", node.size() - 2 - 1}};
  for (const Case &c : cases) {
    NODE *n = info_get_node_of_file_buffer(c.name, fb);
    ASSERT_NE(n, nullptr) << c.name;
    EXPECT_STREQ(n->nodename, "Top");
    EXPECT_EQ(n->display_pos, c.display_pos) << c.name;
    EXPECT_NE(n->flags & NF_ANCHOR, 0);
    info_free_node(n);
  }
}

TEST_F(FileCache, StarIsTheWholeFileAndMissingNamesGiveNothing)
{
  std::string text = "Preamble.\n" + sep + node_text("Top", "x\n");
  FILE_BUFFER *fb = load("whole.info", text);
  NODE *whole = info_get_node_of_file_buffer("*", fb);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(static_cast<size_t>(whole->nodelen), fb->filesize);
  // The record shares the text of the buffer instead of copying it, so releasing the record must
  // leave that text alone.
  EXPECT_EQ(whole->contents, fb->contents);
  EXPECT_STREQ(whole->nodename, "*");
  // The record borrows its name like every node, so freeing it leaks nothing.
  info_free_node(whole);
  // Lookup in a buffer respects letter case. Trying other spellings of Top is left to
  // info_get_node.
  EXPECT_EQ(info_get_node_of_file_buffer("top", fb), nullptr);
  EXPECT_EQ(info_get_node_of_file_buffer("Intro", fb), nullptr);
}

TEST_F(FileCache, FirstExactNameInTableOrderWins)
{
  std::string pre = "P\n";
  std::string a = sep + node_text("Twice", "first\n");
  std::string b = sep + node_text("Twice", "second\n");
  std::string c = sep + node_text("twice", "lower\n");
  // The table lists the lower-case name first, so a match that ignored case would give "lower". Of
  // the two exact matches the earlier entry is taken.
  FILE_BUFFER *fb =
      load("twice.info",
           with_tag_table(pre + a + b + c, entry("twice", pre.size() + a.size() + b.size()) +
                                               entry("Twice", pre.size()) +
                                               entry("Twice", pre.size() + a.size())));
  NODE *n = info_get_node_of_file_buffer("Twice", fb);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(node_string(n), a.substr(2));
  info_free_node(n);
}

TEST_F(FileCache, ChangedFileIsLoadedAfreshAndOldNodesStayReadable)
{
  std::string path = dir / "changing.info";
  std::string first = "P\n" + sep + node_text("Top", "version one\n");
  FILE_BUFFER *fb = load("changing.info", first);
  ASSERT_NE(fb, nullptr);
  NODE *old = info_get_node_of_file_buffer("Top", fb);
  ASSERT_NE(old, nullptr);

  // Same size, a later modification second: that is a change too.
  std::string second = "P\n" + sep + node_text("Top", "version two\n");
  spill(path, second);
  // Both writes can fall into the same second, and the texts are equally long, so the time is
  // moved on by ten seconds to make the change visible.
  struct utimbuf times = {fb->finfo.st_atime + 10, fb->finfo.st_mtime + 10};
  utime(path.c_str(), &times);
  // Within one command the disk is asked once; the next command sees it.
  EXPECT_EQ(info_find_file(path.c_str()), fb);
  info_begin_file_checks();
  // The changed file gets a new buffer and the old one is not refilled, because the node in old
  // still points into the first text.
  FILE_BUFFER *again = info_find_file(path.c_str());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, fb);
  NODE *fresh = info_get_node_of_file_buffer("Top", again);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(node_string(fresh).find("version two"), std::string::npos);
  EXPECT_NE(node_string(old).find("version one"), std::string::npos);
  EXPECT_STREQ(old->nodename, "Top");

  // Unchanged, the cached buffer is used.
  EXPECT_EQ(info_find_file(path.c_str()), again);
  info_free_node(old);
  info_free_node(fresh);
}

TEST_F(FileCache, ReleasedTextIsReadAgainAndItsTagsRebuiltWhenItChanged)
{
  std::string path = dir / "released.info";
  FILE_BUFFER *fb = load("released.info", "P\n" + sep + node_text("Top", "short\n"));
  ASSERT_NE(fb, nullptr);
  // The test keeps the pointer and frees it at the end, since the buffer no longer refers to this
  // text.
  char *released = fb->contents;  // as the collector leaves it
  fb->contents = nullptr;
  std::string longer = "Preamble grown.\n" + sep + node_text("Top", "much longer text\n");
  spill(path, longer);
  // The separator was at offset 2, after "P\n", and is now at 16, after "Preamble grown.\n". Tags
  // kept from the first text would point to the wrong place.
  info_reload_file_buffer_contents(fb);
  ASSERT_NE(fb->contents, nullptr);
  EXPECT_EQ(fb->filesize, longer.size());
  NODE *top = info_get_node_of_file_buffer("Top", fb);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(node_string(top), longer.substr(longer.find(sep) + 2));
  info_free_node(top);
  free(released);
}

TEST_F(FileCache, KnownLengthIsClampedToTheText)
{
  std::string text = "P\n" + sep + node_text("Top", "abc\n");
  FILE_BUFFER *fb = load("clamp.info", text);
  ASSERT_NE(fb, nullptr);
  ASSERT_NE(fb->tags, nullptr);
  // Plants a length far past the end of the file. The lookup must cut it down so that the node
  // ends exactly where the text does.
  fb->tags[0]->nodelen = 100000;
  NODE *top = info_get_node_of_file_buffer("Top", fb);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->contents + top->nodelen, fb->contents + fb->filesize);
  info_free_node(top);
}

TEST_F(FileCache, SplitDocumentNodesNameTheirSubfileAndTheirMainFile)
{
  std::string pre = "Split.\n\n";
  std::string n1 = sep + node_text("Top", "in part one\n");
  std::string n2 = sep + node_text("Second", "in part two\n");
  // Offsets count as if the parts were one file with a single preamble. The preamble has 8 bytes
  // and the first node 49, so Second is listed at 57, although its separator is at 8 in its own
  // file.
  long first2 = pre.size() + n1.size();
  spill(dir / "split.info-1", pre + n1);
  spill(dir / "split.info-2", pre + n2);
  // The Indirect table gives for each part the offset at which its nodes begin, which is what
  // turns a listed offset into a place in that part.
  std::string main = pre + sep + "Indirect:\nsplit.info-1: " + std::to_string(pre.size()) +
                     "\nsplit.info-2: " + std::to_string(first2) + "\n" + sep +
                     "Tag Table:\n(Indirect)\n" + entry("Top", pre.size()) +
                     entry("Second", first2) + sep + "End Tag Table\n";
  FILE_BUFFER *fb = load("split.info", main);
  ASSERT_NE(fb, nullptr);
  NODE *second = info_get_node_of_file_buffer("Second", fb);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->parent, fb->fullpath);
  EXPECT_EQ(std::string(second->filename), dir / "split.info-2");
  EXPECT_EQ(second->flags & (NF_TAG_TABLE | NF_SPLIT_TAGS), NF_TAG_TABLE | NF_SPLIT_TAGS);
  EXPECT_EQ(node_string(second), n2.substr(2));
  info_free_node(second);
}

TEST_F(FileCache, RequestsMatchByNameFullPathOrLastComponent)
{
  FILE_BUFFER *fb = load("matched.info", "P\n" + sep + node_text("Top", "x\n"));
  ASSERT_NE(fb, nullptr);
  // The scratch directory was not added to the search path, so the bare name is found only because
  // the file is already loaded.
  EXPECT_EQ(info_find_file("matched.info"), fb);
  EXPECT_EQ(info_find_file(fb->fullpath), fb);
  // An absolute name matches only by name or full path.
  EXPECT_EQ(info_find_file("/elsewhere/matched.info"), nullptr);
}

TEST_F(FileCache, TopFallsBackToOtherSpellingsOnlyWhenTopWasAskedFor)
{
  spill(dir / "lower.info", "P\n" + sep + node_text("top", "lower top\n"));
  std::string file = dir / "lower.info";
  struct Case {
    const char *spec;
    const char *found;
  } cases[] = {
      {nullptr, "top"},
      {"Top", "top"},
      {"TOP", "top"},
      {"Intro", nullptr},
  };
  for (const Case &c : cases) {
    NODE *node = info_get_node(file.c_str(), c.spec, NODE_SCAN_DEFAULT);
    if (!c.found) {
      EXPECT_EQ(node, nullptr);
      // The file itself was found and only the node was not, so no file error may be recorded.
      EXPECT_EQ(info_recent_file_error, nullptr);
      continue;
    }
    ASSERT_NE(node, nullptr) << (c.spec ? c.spec : "(none)");
    EXPECT_STREQ(node->nodename, c.found);
    info_free_node(node);
  }
  // A file in parentheses with no node name after it counts as asking for Top, so the other
  // spellings are tried here too.
  std::string spec = "(" + file + ")";
  NODE *node = info_get_node(nullptr, spec.c_str(), NODE_SCAN_DEFAULT);
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->nodename, "top");
  info_free_node(node);
}

TEST_F(FileCache, NameIsRetriedLowerCasedAndMissingFilesAreReported)
{
  spill(dir / "foo.info", "P\n" + sep + node_text("Top", "foo\n"));
  // With no formatter to run, a manual page cannot stand in for the file that does not exist.
  setenv("INFO_MAN_COMMAND", "/nonexistent/formatter", 1);
  // The request has neither the right letter case nor the ".info" suffix, and the node has to name
  // the file that was really found.
  NODE *node = info_get_node((dir / "Foo").c_str(), nullptr, NODE_SCAN_DEFAULT);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(std::string(node->filename), dir / "foo.info");
  info_free_node(node);

  EXPECT_EQ(info_get_node((dir / "Nothing").c_str(), nullptr, NODE_SCAN_DEFAULT), nullptr);
  ASSERT_NE(info_recent_file_error, nullptr);
  // The message gives the name as it was asked for, not its lower-cased form.
  EXPECT_EQ(std::string(info_recent_file_error), (dir / "Nothing") + ": No such file or directory");
  unsetenv("INFO_MAN_COMMAND");
}

}  // namespace
