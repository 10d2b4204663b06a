// Damaged documents: the parsers must neither crash nor read outside the
// text, whatever bytes a document holds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "store/markup.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "store/tag-table.h"
#include "support/files.h"
#include "xalloc.h"

namespace {

// Bytes that carry meaning in a document, such as separators, NUL, brackets and menu marks, so
// that edits hit the parsers' decisions more often than random bytes would.
const char special[] = {'\x1f', '\x7f', '\n', '\0', '\b', '[', ']', ':',  '(', ')',
                        '\f',   '.',    ',',  '*',  ' ',  '"', '=', '\\', '9'};

std::string
mutate(std::string text, std::mt19937 &rng)
{
  // Makes one to eight edits, each replacing a byte, deleting up to 20 or inserting one. Deletions
  // can empty the text, and the loop then stops because a remainder by zero is undefined.
  int edits = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < edits && !text.empty(); i++) {
    size_t at = rng() % text.size();
    switch (rng() % 3) {
    case 0:
      text[at] = special[rng() % sizeof special];
      break;
    case 1:
      // erase shortens the count to what is left, so a run near the end is allowed.
      text.erase(at, 1 + rng() % 20);
      break;
    default:
      text.insert(at, 1, special[rng() % sizeof special]);
    }
  }
  return text;
}

void
check_references(REFERENCE **refs, long len)
{
  for (REFERENCE **r = refs; r && *r; r++) {
    ASSERT_NE((*r)->label, nullptr);
    EXPECT_GE((*r)->start, 0);
    EXPECT_LT((*r)->start, (*r)->end);
    // A reference may end one byte past the text, but no further.
    EXPECT_LE((*r)->end, len + 1);
  }
  info_free_references(refs);
}

}  // namespace

TEST(HostileDocuments, DamagedFixturesParseSafely)
{
  // The fixed seed gives the same damaged texts on each run, so a failure can be repeated.
  std::mt19937 rng(20261221);
  const char *names[] = {"direct.info", "split.info", "stale.info", "images.info", "notable.info"};
  for (const char *name : names) {
    std::string original = slurp(fixture(name));
    for (int round = 0; round < 300; round++) {
      std::string text = mutate(original, rng);
      size_t len = text.size();
      // The copy is made by length because the text may hold NUL bytes, and the extra byte keeps
      // the terminator.
      char *contents = static_cast<char *>(xmemdup(text.c_str(), len + 1));
      // Both arguments are passed by address since expanding can change the text and its length,
      // and the code below uses the new values.
      tags_expand(&contents, &len);
      ASSERT_EQ(contents[len], '\0');

      FILE_BUFFER *fb = make_file_buffer();
      fb->fullpath = xstrdup("/d/doc.info");
      fb->filename = xstrdup("doc");
      fb->contents = contents;
      fb->filesize = len;
      build_tags_and_nodes(fb);
      for (TAG **t = fb->tags; t && *t; t++) {
        ASSERT_NE((*t)->nodename, nullptr);
        ASSERT_NE((*t)->filename, nullptr);
        EXPECT_GE((*t)->nodestart, 0) << name << " round " << round;
        // With a tag table the positions are numbers from the document and may lie anywhere.
        // Otherwise they were found by scanning and must lie inside the text.
        if (!(fb->flags & NF_TAG_TABLE)) {
          EXPECT_LT((*t)->nodestart, static_cast<long>(len)) << name << " round " << round;
        }
      }

      // The whole text is treated as one node, which borrows contents from the buffer, so it is
      // freed only once.
      NODE node = {};
      node.contents = contents;
      node.nodelen = static_cast<long>(len);
      node_set_body_start(&node);
      EXPECT_LE(node.body_start, node.nodelen + 1);
      check_references(info_menu_of_node(&node), node.nodelen);
      check_references(info_xrefs_of_node(&node), node.nodelen);
      // The results are ignored, since these calls only have to return without reading outside the
      // text.
      info_parse_label("Next:", &node);
      info_parse_node(contents, NODE_SCAN_MULTILINE);

      free_file_buffer_tags(fb);
      free(fb->contents);
      free(fb->fullpath);
      free(fb->filename);
      free(fb);
    }
  }
}
