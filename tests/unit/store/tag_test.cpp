/*
 * Checks the expansion of tags embedded in a document's text and the node positions that depend on
 * it. Replacing an image tag by its text changes the length of the contents, so offsets listed for
 * the stored file no longer fit after it. The first tests call tags_expand and find_tag_handler
 * directly. The later ones load whole files, then compare the tags' positions with the text in
 * memory, including a split document whose subfile is read after the main file.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "store/filesys.h"
#include "store/markup.h"
#include "store/nodes.h"
#include "store/tag-table.h"
#include "support/files.h"
#include "xalloc.h"

namespace {

// A tag opens with NUL, backspace and "[" and closes with NUL, backspace and "]". The length 3 is
// given because a string built from the bare literal would end at its first NUL.
std::string
tag(const std::string &body)
{
  return std::string("\0\b[", 3) + body + std::string("\0\b]", 3);
}

// tags_expand receives the addresses of the pointer and the length and may change both, so the
// text goes in as a heap copy and the pointer left afterwards is the one to free. The result is
// built by length to keep NUL bytes.
std::string
expand(const std::string &text)
{
  size_t len = text.size();
  char *buf = static_cast<char *>(xmemdup(text.c_str(), len + 1));
  tags_expand(&buf, &len);
  std::string out(buf, len);
  free(buf);
  return out;
}

}  // namespace

TEST(TagsExpand, Table)
{
  // A handled tag is replaced by its text attribute, else by alt, else by nothing; a tag without a
  // handler stays byte for byte. An unquoted value must be ended by something: "alt=word" at the
  // tag's end is lost, but with a blank after it gives "word". Inside quotes "=" is ordinary, so
  // "a=b" survives whole.
  struct {
    const char *what;
    std::string in, out;
  } cases[] = {
      {"no NUL bytes", "plain text\n", "plain text\n"},
      {"handler-less tag stays", "a" + tag("index-entry x") + "b",
       "a" + tag("index-entry x") + "b"},
      {"stray NUL stays", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"unclosed tag stays", std::string("a\0\b[image alt=x", 15),
       std::string("a\0\b[image alt=x", 15)},
      {"text wins, even with '='", "<" + tag("image src=\"p.png\" alt=\"alt\" text=\"a=b\"") + ">",
       "<a=b>"},
      {"alt with an escaped quote", "<" + tag("image src=\"p.png\" alt=\"say \\\"hi\\\"\"") + ">",
       "<say \"hi\">"},
      {"src only disappears", "<" + tag("image src=\"p.png\"") + ">", "<>"},
      {"unquoted value to the end is not recorded", "<" + tag("image alt=word") + ">", "<>"},
      {"unquoted value ended by a blank", "<" + tag("image alt=word ") + ">", "<word>"},
      {"a further '=' ends the value", "<" + tag("image alt=a=b ") + ">", "<a>"},
      {"the last of two attributes counts", "<" + tag("image alt=\"one\" alt=\"two\"") + ">",
       "<two>"},
      {"imagemap is served by image", "<" + tag("imagemap alt=\"m\"") + ">", "<m>"},
      {"two tags and text between", tag("image alt=\"A\"") + " and " + tag("image text=\"B\""),
       "A and B"},
      {"mixed: one handled, one not", tag("other x") + tag("image alt=\"A\""),
       tag("other x") + "A"},
  };
  for (auto &c : cases)
    EXPECT_EQ(expand(c.in), c.out) << c.what;
}

TEST(TagsExpand, MultibyteValues)
{
  // The locale decides how bytes group into characters. It is set for the whole process, so the
  // test puts "C" back at the end.
  setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(expand(tag("image alt=\"caf\xc3\xa9 \xe2\x80\x94 ok\"")),
            "caf\xc3\xa9 \xe2\x80\x94 ok");
  // An invalid byte counts as a character of its own, not a blank.
  EXPECT_EQ(expand(tag("image alt=a\xff"
                       "b ")),
            "a\xff"
            "b");
  setlocale(LC_ALL, "C");
}

TEST(FindTagHandler, PrefixRule)
{
  // The handler's name has to be a prefix of the name asked for: "imagemap" begins with "image",
  // but "imag" is too short.
  EXPECT_NE(find_tag_handler("image", 5), nullptr);
  EXPECT_NE(find_tag_handler("imagemap", 8), nullptr);
  EXPECT_EQ(find_tag_handler("imag", 4), nullptr);
  EXPECT_EQ(find_tag_handler("index", 5), nullptr);
}

namespace {

// The file read and its tags built, as the file cache does it.
FILE_BUFFER *
load(const std::string &path)
{
  // The same stat result goes to the reader and into finfo. Failures are noted with EXPECT, since
  // ASSERT cannot be used in a function that returns a value.
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0);
  FILE_BUFFER *fb = make_file_buffer();
  fb->filename = xstrdup(path.c_str());
  fb->fullpath = xstrdup(path.c_str());
  int compressed;
  fb->contents = filesys_read_info_file(path.c_str(), &fb->filesize, &st, &compressed);
  EXPECT_NE(fb->contents, nullptr);
  fb->finfo = st;
  build_tags_and_nodes(fb);
  return fb;
}

// Releases what load allocated, the tags first; pointers got from find are invalid afterwards.
void
unload(FILE_BUFFER *fb)
{
  free_file_buffer_tags(fb);
  free(fb->contents);
  free(fb->filename);
  free(fb->fullpath);
  free(fb);
}

// Returns the first tag whose name is equal, letter case included, or null. The tag still belongs
// to the buffer.
TAG *
find(FILE_BUFFER *fb, const char *name)
{
  for (TAG **t = fb->tags; t && *t; t++)
    if (strcmp((*t)->nodename, name) == 0)
      return *t;
  return nullptr;
}

}  // namespace

TEST(ImageTags, PositionsAfterImagesAreExact)
{
  FILE_BUFFER *fb = load(fixture("images.info"));
  std::string raw = slurp(fixture("images.info"));
  // Without a clear drop in size the position checks below would prove little, as unadjusted
  // offsets could still fit.
  ASSERT_LT(fb->filesize + 1000, raw.size()) << "the images must shorten the text a lot";
  TAG *after = find(fb, "After");
  ASSERT_NE(after, nullptr);
  // Exactly at the separator, as a strict lookup requires.
  std::string at(fb->contents + after->nodestart, 40);
  EXPECT_EQ(at.rfind("\x1f\nFile: images.info,  Node: After", 0), 0u) << at;
  // "Picture 59: " is 12 bytes long, so the picture's text must follow it directly.
  EXPECT_EQ(std::string(fb->contents).find("(picture 59, a long descriptive text)"),
            std::string(fb->contents).find("Picture 59: ") + 12);
  // The tag without a handler holds NUL bytes, so this search takes the whole size and does not
  // stop at the first NUL.
  EXPECT_NE(std::string(fb->contents, fb->filesize).find(tag("other stuff")), std::string::npos);
  unload(fb);
}

TEST(ImageTags, SplitSubfilePositionsMoveWhenTheSubfileIsRead)
{
  scratch_dir dir;
  // A split document whose second subfile holds images before its node.
  std::string sep = "\x1f\n";
  std::string head = "Main.\n\n";
  std::string pic = tag("image src=\"x.png\" alt=\"a picture\"");
  std::string sub2 = head + sep + "File: s.info,  Node: Pics\n\n";
  for (int i = 0; i < 40; i++)
    sub2 += "Pic " + pic + "\n";
  // The offset as a table lists it: distance from the subfile's first separator, plus the
  // subfile's start of 5000. Mapping it back subtracts 5000 and adds the 7 bytes of "Main." and
  // its newlines, which gives the separator's place in the stored subfile.
  long later = static_cast<long>(sub2.size() - head.size()) + 5000;
  sub2 += sep + "File: s.info,  Node: Later\n\nLater text.\n";
  std::string main = head + sep + "Indirect:\ns.info-1: 5000\n" + sep +
                     "Tag Table:\n(Indirect)\nNode: Pics\x7f"
                     "5000\nNode: Later\x7f" +
                     std::to_string(later) + "\n" + sep + "End Tag Table\n";
  spill(dir / "s.info", main);
  spill(dir / "s.info-1", sub2);

  FILE_BUFFER *fb = load(dir / "s.info");
  TAG *tag_later = find(fb, "Later");
  ASSERT_NE(tag_later, nullptr);
  EXPECT_STREQ(tag_later->filename, (dir / "s.info-1").c_str());
  // Reading the subfile shortens its text in memory, and it has to happen before the tag's
  // position is adjusted below.
  FILE_BUFFER *sub = load(dir / "s.info-1");
  ASSERT_LT(sub->filesize + 500, sub2.size());
  // Until then the tag holds the position in the text as stored.
  EXPECT_EQ(tag_later->nodestart, static_cast<long>(sub2.find(sep + "File: s.info,  Node: Later")));
  info_tag_expand_position(tag_later);
  info_tag_expand_position(tag_later);  // a second call changes nothing
  std::string at(sub->contents + tag_later->nodestart, 30);
  EXPECT_EQ(at.rfind("\x1f\nFile: s.info,  Node: Later", 0), 0u) << at;
  unload(sub);
  unload(fb);
}

TEST(ImageTags, ScannedTagsAreNotMoved)
{
  scratch_dir dir;
  std::string pic = tag("image alt=\"p\"");
  std::string text = "\x1f\nNode: A\n\n" + pic + pic + "\n\x1f\nNode: B\n\nb\n";
  spill(dir / "n.info", text);
  FILE_BUFFER *fb = load(dir / "n.info");
  TAG *b = find(fb, "B");
  ASSERT_NE(b, nullptr);
  // This file has no tag table, so B was found by scanning text whose images were already
  // replaced. Node A's separator, header and blank line take 11 bytes, "pp" 2 and a newline 1,
  // which puts B at 14; moving it again would miss the separator.
  long before = b->nodestart;
  info_tag_expand_position(b);
  EXPECT_EQ(b->nodestart, before);
  EXPECT_EQ(std::string(fb->contents + b->nodestart, 9), "\x1f\nNode: B");
  unload(fb);
}
