/*
 * Checks how the menus of several "dir" files are joined into one node. The first test gives
 * add_menu_to_file_buffer texts held in memory, through buffer_of and free_buffer, and compares
 * the whole result. The second lays out real directories, adds them to the search path and asks
 * info_get_node for the directory node.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "store/dir.h"
#include "store/files.h"
#include "store/infopath.h"
#include "store/nodes.h"
#include "store/scan.h"
#include "store/tag-table.h"
#include "support/files.h"

namespace {

FILE_BUFFER *
buffer_of(const std::string &text)
{
  FILE_BUFFER *fb = make_file_buffer();
  // The strings are malloc'ed copies because free_buffer passes each of them to free.
  fb->filename = strdup("dir");
  fb->fullpath = strdup("/nowhere/dir");
  fb->contents = strdup(text.c_str());
  fb->filesize = text.size();
  return fb;
}

void
free_buffer(FILE_BUFFER *fb)
{
  free_file_buffer_tags(fb);
  free(fb->contents);
  free(fb->filename);
  free(fb->fullpath);
  free(fb);
}

TEST(AddMenuToFileBuffer, AppendsAfterAnEmptyLine)
{
  const std::string sep = "\x1f\n";
  const std::string head = "P\n" + sep + "File: dir,  Node: Top\n\n";
  // In the second case newline, space, tab, newline, newline follow "* A: (a).". The first two
  // give way to two newlines, the further entries go in there, and tab, newline, newline come
  // after them.
  struct Case {
    std::string dir, further, merged;
  } cases[] = {
      // One newline before the end: two are inserted.
      {head + "* Menu:\n\n* A: (a).\n", "x\n* Menu:\n\n* B: (b).\n",
       head + "* Menu:\n\n* A: (a).\n\n* B: (b).\n\n"},
      // Several blank lines: the first two become newlines, the rest follow.
      {head + "* Menu:\n\n* A: (a).\n \t\n\n" + sep + "File: dir,  Node: Next\n",
       "x\n* Menu:\n\n  \nSection\n* B: (b).\n",
       head + "* Menu:\n\n* A: (a).\n\nSection\n* B: (b).\n\t\n\n" + sep +
           "File: dir,  Node: Next\n"},
      // No menu line: one is made at the end of the first node.
      {head + "Text.\n" + sep + "File: dir,  Node: Two\n", "x\n* menu:\n* B: (b).\n",
       head + "Text.\n\n* Menu:\n\n* B: (b).\n" + sep + "File: dir,  Node: Two\n"},
      // A further file without a menu line adds nothing.
      {head + "* Menu:\n\n* A: (a).\n", "no menu here\n", head + "* Menu:\n\n* A: (a).\n"},
  };
  for (const Case &c : cases) {
    FILE_BUFFER *fb = buffer_of(c.dir);
    add_menu_to_file_buffer(c.further.c_str(), c.further.size(), fb);
    EXPECT_EQ(std::string(fb->contents, fb->filesize), c.merged) << c.further;
    // The size leaves out the terminating NUL, but the grown text must still have one.
    EXPECT_EQ(fb->contents[fb->filesize], '\0');
    free_buffer(fb);
  }
}

TEST(MaybeBuildDirNode, MergesOnceAndNeverTheSameFileTwice)
{
  scratch_dir dir;
  std::string a = dir / "a", b = dir / "b";
  mkdir(a.c_str(), 0755);
  mkdir(b.c_str(), 0755);
  spill(a + "/dir", "A\n\x1f\nFile: dir,  Node: Top\n\n* Menu:\n\n* Alpha: (alpha).\n");
  spill(b + "/dir", "B\n\x1f\nFile: dir,  Node: Top\n\n* Menu:\n\n* Beta: (beta).\n");
  // This file has no node separator, only a menu line, and its entries are merged all the same.
  spill(b + "/localdir", "Local.\n* Menu:\n* Local: (local).\n");
  // The link makes the files of b reachable under a second name, so telling files apart by path
  // alone would add Beta and Local twice.
  symlink(b.c_str(), (dir / "c").c_str());
  // Each call puts its directory in front, so adding c, b, a gives the order a, b, c, and the file
  // in a supplies the text the others are added to.
  info_add_path((dir / "c").c_str(), PATH_PREPEND);
  info_add_path(b.c_str(), PATH_PREPEND);
  info_add_path(a.c_str(), PATH_PREPEND);

  std::string merged = "File: dir,  Node: Top\n\n* Menu:\n\n* Alpha: (alpha).\n\n"
                       "* Beta: (beta).\n\n* Local: (local).\n";
  // A second merge into the finished text would repeat entries, which the second round would show.
  for (int round = 0; round < 2; round++) {
    NODE *top = info_get_node(nullptr, nullptr, NODE_SCAN_DEFAULT);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(std::string(top->contents, top->nodelen), merged) << "round " << round;
    info_free_node(top);
  }
}

}  // namespace
