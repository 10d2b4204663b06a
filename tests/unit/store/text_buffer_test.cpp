/*
 * Pins down how a text buffer sizes its storage and counts its contents, then checks two small
 * helpers on file names and nodes. The buffer tests run init, append, inspect and free on a local
 * buffer, reading its fields directly, so they depend on exact allocation sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "pathname.h"
#include "store/internal-node.h"
#include "store/text-buffer.h"

TEST(TextBuffer, FirstCharAllocates512)
{
  text_buffer buf;
  text_buffer_init(&buf);
  text_buffer_add_char(&buf, 'x');
  EXPECT_EQ(buf.size, 512u);
  EXPECT_EQ(buf.off, 1u);
  EXPECT_EQ(buf.base[0], 'x');
  text_buffer_free(&buf);
}

TEST(TextBuffer, PlainAppendsGrowExactlyThenPrintfDoubles)
{
  text_buffer buf;
  text_buffer_init(&buf);
  std::string big(600, 'a');
  EXPECT_EQ(text_buffer_add_string(&buf, big.data(), big.size()), 600u);
  EXPECT_EQ(buf.size, 600u);
  // The digit and its terminating NUL need 602 bytes, more than the 600 held, so the size doubles
  // to 1200; the NUL is stored but left out of the returned count and of off.
  EXPECT_EQ(text_buffer_printf(&buf, "%d", 7), 1u);
  EXPECT_EQ(buf.size, 1200u);
  EXPECT_EQ(buf.off, 601u);
  EXPECT_EQ(buf.base[600], '7');
  EXPECT_EQ(buf.base[601], '\0');
  text_buffer_free(&buf);
}

TEST(TextBuffer, LongPrintfGrowsByDoubling)
{
  text_buffer buf;
  text_buffer_init(&buf);
  std::string text(1999, 'z');
  EXPECT_EQ(text_buffer_printf(&buf, "%s", text.c_str()), 1999u);
  // 1999 characters plus a NUL take 2000 bytes, and 2048 is the first doubling of 512 that holds
  // them.
  EXPECT_EQ(buf.size, 2048u);
  EXPECT_EQ(std::string(buf.base, buf.off), text);
  text_buffer_free(&buf);
}

TEST(TextBuffer, PresetSizeChoosesFirstAllocation)
{
  text_buffer buf;
  text_buffer_init(&buf);
  buf.size = 16;
  text_buffer_printf(&buf, "%s", "hello");
  EXPECT_EQ(buf.size, 16u);
  text_buffer_free(&buf);
}

TEST(TextBuffer, FillAndEmbeddedNul)
{
  text_buffer buf;
  text_buffer_init(&buf);
  text_buffer_fill(&buf, '-', 3);
  // The explicit lengths here and in the expected string keep the bytes after the NUL in the
  // comparison.
  text_buffer_add_string(&buf, "a\0b", 3);
  EXPECT_EQ(std::string(buf.base, buf.off), std::string("---a\0b", 6));
  text_buffer_free(&buf);
}

TEST(FilenameNonDirectory, Table)
{
  struct {
    const char *in, *out;
  } cases[] = {
      {"/usr/info/dir", "dir"},
      {"dir", "dir"},
      {"/usr/info/", ""},
  };
  for (auto &c : cases)
    EXPECT_STREQ(filename_non_directory(c.in), c.out) << c.in;
}

TEST(InternalNode, NameAndTest)
{
  EXPECT_EQ(name_internal_node(nullptr, nullptr), nullptr);
  EXPECT_FALSE(internal_info_node_p(nullptr));
  NODE node = {};
  char parent[] = "/x/y.info";
  char name[] = "*Completions*";
  node.parent = parent;
  EXPECT_FALSE(internal_info_node_p(&node));
  EXPECT_EQ(name_internal_node(&node, name), &node);
  EXPECT_STREQ(node.filename, "");
  EXPECT_EQ(node.parent, nullptr);
  // This compares addresses, not text: the node must hold the caller's own array.
  EXPECT_EQ(node.nodename, name);
  EXPECT_TRUE(internal_info_node_p(&node));
}
