/*
 * Checks the handling of manual pages: which page names are accepted, how references are read from
 * a page's text, and how formatter output is cleaned. PageNode wraps a text in a NODE,
 * xrefs_of_manpage and its relatives read that node, and labels reduces the resulting list to
 * strings and frees it. Offsets in references and bindings count bytes from the start of the
 * node's contents.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/man.h"
#include "store/manformat.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/search.h"

namespace {

TEST(ManpageSpecAcceptable, RefusesWhatCouldBecomeAnOptionOrBreakAHeader)
{
  // The name may not start with a dash or contain a blank, a comma or a control character, and a
  // section must start like one: "ls(-1)" and "ls()" fail. A missing closing parenthesis is
  // tolerated, so "ls(1" passes.
  struct Case {
    const char *spec;
    bool ok;
  } cases[] = {
      {"ls", true},      {"printf(3)", true}, {"git-log(1)", true}, {"foo(3posix)", true},
      {"-x", false},     {"", false},         {"(3)", false},       {"ls()", false},
      {"ls(-1)", false}, {"ls(1 )", false},   {"ls(1;x)", false},   {"a,b", false},
      {"a. b", false},   {"a.b", true},       {"a\nb", false},      {"a\tb", false},
      {"a\x7f", false},  {"ls(1", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(manpage_spec_acceptable(c.spec), c.ok) << c.spec;
}

// The node points into the object's own text, so a PageNode should stay where it was built: a
// copy's node would still refer to the text of the original.
struct PageNode {
  std::string text;
  NODE node{};
  explicit PageNode(const std::string &t) : text(t)
  {
    node.filename = const_cast<char *>("*manpages*");
    node.nodename = const_cast<char *>("foo(1)");
    node.contents = &text[0];
    node.nodelen = text.size();
    node.flags = NF_MANPAGE | NF_TAG_TABLE;
  }
};

// Takes over the list and frees it, so callers must not use refs afterwards. A null list counts as
// empty.
std::vector<std::string>
labels(REFERENCE **refs)
{
  std::vector<std::string> out;
  for (int i = 0; refs && refs[i]; i++)
    out.push_back(refs[i]->label);
  info_free_references(refs);
  return out;
}

TEST(XrefsOfManpage, NamesWithSectionsInTheSeeAlsoSection)
{
  // The next heading ends the section, which leaves x(2) under BUGS out, and the first matching
  // section is the one used: b(4) is not collected after RELATED INFORMATION. A reference cut off
  // by the end of the text is still kept.
  struct Case {
    const char *text;
    std::vector<std::string> refs;
  } cases[] = {
      {"NAME\n  foo\n\nSEE ALSO\n       cp(1), mv(1)\n\nBUGS\n  x(2)\n", {"cp(1)", "mv(1)"}},
      {"NAME\n\nSEE ALSO\n       cp( 1) and ( x\n", {}},
      {"SEE ALSO\nls(1), x(2)\n", {"ls(1)", "x(2)"}},
      {"NAME\n\nRELATED INFORMATION\n  a(3)\nSEE ALSO\n  b(4)\n", {"a(3)"}},
      {"NAME\n  no section here(1)\n", {}},
      {"x\nSEE ALSO\n  cut(1", {"cut(1"}},
  };
  for (const Case &c : cases) {
    PageNode page(c.text);
    EXPECT_EQ(labels(xrefs_of_manpage(&page.node)), c.refs) << c.text;
  }
}

TEST(XrefsOfManpage, ReferencesCarryOffsetsAndTheManpageFile)
{
  PageNode page("NAME\n\nSEE ALSO\n       cp(1), mv(1)\n");
  REFERENCE **refs = xrefs_of_manpage(&page.node);
  ASSERT_NE(refs, nullptr);
  long cp = page.text.find("cp(1)");
  EXPECT_EQ(refs[0]->start, cp);
  EXPECT_EQ(refs[0]->end, cp + 5);
  EXPECT_STREQ(refs[0]->filename, "*manpages*");
  EXPECT_STREQ(refs[0]->nodename, "cp(1)");
  // The search starts beyond the given position: from 0 it finds cp(1), but from cp itself it
  // moves on to mv(1). Going backwards from cp nothing is left, which gives -1.
  EXPECT_EQ(locate_manpage_xref(&page.node, 0, 1), cp);
  EXPECT_EQ(locate_manpage_xref(&page.node, cp, 1), static_cast<long>(page.text.find("mv(1)")));
  EXPECT_EQ(locate_manpage_xref(&page.node, cp, -1), -1);
  info_free_references(refs);
}

TEST(ManpageXrefsInBinding, KeepsOnlyReferencesStrictlyInside)
{
  PageNode page("NAME\n\nSEE ALSO\n       cp(1), mv(1)\n");
  long cp = page.text.find("cp(1)");
  long mv = page.text.find("mv(1)");
  struct Case {
    long start, end;
    std::vector<std::string> refs;
  } cases[] = {
      {0, static_cast<long>(page.text.size()), {"cp(1)", "mv(1)"}},
      {cp - 1, mv + 5, {"cp(1)"}},  // mv(1) ends exactly at the end
      {cp, mv + 6, {"mv(1)"}},      // cp(1) starts exactly at the start
  };
  for (const Case &c : cases) {
    SEARCH_BINDING b{page.node.contents, c.start, c.end, 0};
    EXPECT_EQ(labels(manpage_xrefs_in_binding(&page.node, &b)), c.refs) << c.start;
  }
}

TEST(CleanManpage, OverstrikingLeavesTheLetter)
{
  // Decoding the two-byte letter needs a UTF-8 locale; in the plain C locale its bytes would not
  // form one character.
  setlocale(LC_ALL, "C.UTF-8");
  // A backspace removes what was written before it as a unit: one letter, both bytes of a UTF-8
  // letter, or a whole escape sequence. A byte that is not valid in the locale is dropped.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"N\bNA\bAM\bME\bE", "NAME"},
      {"_\bu_\bn_\bd", "und"},
      {"a\fb", "b"},
      {"\x1b[1mbold\x1b[0m\b", "\x1b[1mbold"},
      {"\xc3\xa9\b\xc3\xa9", "\xc3\xa9"},
      {"x\xffy", "xy"},
      {"plain text\n", "plain text\n"},
  };
  for (const Case &c : cases) {
    std::string buf = c.in;
    clean_manpage(&buf[0]);
    // Cleaning happens in place and the std::string keeps its old length, so the comparison stops
    // at the new terminator by way of c_str().
    EXPECT_EQ(std::string(buf.c_str()), c.out) << c.in;
  }
  setlocale(LC_ALL, "C");
}

}  // namespace
