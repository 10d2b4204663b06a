/*
 * Follows menu paths through small Info documents written to a scratch directory, and checks both
 * the node reached and the error text. doc_node() writes the nodes, and the Paths fixture keeps
 * two documents for its whole suite while follow() turns a list of names into one lookup. The
 * other tests look up single menu entries and descend to a program's options node. The order of
 * the Paths tests matters, because the lookup remembers the first name of the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "commands/menupath.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "support/files.h"

namespace {

// Returns one node: separator, header line, a sentence of text and, if MENU is not empty, a menu.
// With an empty MENU no "* Menu:" line is written, which the "No menu in node" case relies on.
std::string
doc_node(const std::string &name, const std::string &menu)
{
  std::string text = "\x1f\nFile: doc,  Node: " + name + ",  Up: Top\n\nText of " + name + ".\n";
  if (!menu.empty())
    text += "\n* Menu:\n\n" + menu + "\n";
  return text;
}

struct Paths : testing::Test {
  static scratch_dir *dir;
  static std::string doc, other;
  static void SetUpTestSuite()
  {
    dir = new scratch_dir;
    doc = *dir / "paths.info";
    other = *dir / "other.info";
    // "Broken" names a node that is not written here, so its menu item is found but its target is
    // not.
    spill(doc, "Preamble.\n" +
                   doc_node("Top", "* Mixed Case::  m\n* Prefix One::  p1\n* Prefix Two::  p2\n"
                                   "* Broken: No Such Node.  b\n") +
                   doc_node("Mixed Case", "") + doc_node("Prefix One", "") +
                   doc_node("Prefix Two", ""));
    spill(other, "Other.\n" + doc_node("Top", ""));
  }
  static void TearDownTestSuite() { delete dir; }

  // Follows the names from the Top node of the document; the node reached
  // and the message, if any.
  std::pair<std::string, std::string> follow(const std::vector<std::string> &names)
  {
    // The first name is known by its address, so no later name may reuse
    // the storage of an earlier one.
    static std::deque<std::string> kept;
    // The pointers in args stay good because a deque does not move its elements on push_back; a
    // vector could move short strings along with their characters. The list ends with a null
    // pointer.
    std::vector<char *> args;
    for (const std::string &n : names) {
      kept.push_back(n);
      args.push_back(&kept.back()[0]);
    }
    args.push_back(nullptr);
    NODE *top = info_get_node(doc.c_str(), "Top", NODE_SCAN_DEFAULT);
    EXPECT_NE(top, nullptr);
    NODE *err = nullptr;
    NODE *reached = info_follow_menus(top, args.data(), &err);
    std::string message;
    // The caller owns the error node, so its text is copied before the contents and then the
    // record are freed.
    if (err) {
      message.assign(err->contents, err->nodelen);
      free(err->contents);
      free(err);
    }
    // Copied first, since the name may not be read once the node is freed.
    std::string name = reached->nodename;
    info_free_node(reached);
    return {name, message};
  }
};
scratch_dir *Paths::dir;
std::string Paths::doc, Paths::other;

// First in this file: the process's first menu name is set by the first
// path ever followed.
TEST_F(Paths, OnlyTheFirstNameEverTakenMayNameADocument)
{
  // Both calls reach a node called "Top", so the message tells them apart: the first opens
  // other.info, while the second stays in paths.info and looks for a menu item with that path as
  // its label. The equal text lies at a new address, so it is not taken for the first name.
  EXPECT_EQ(follow({other}), std::make_pair(std::string("Top"), std::string()));
  auto again = follow({other});
  EXPECT_EQ(again.first, "Top");
  EXPECT_EQ(again.second, "No menu item `" + other + "' in node `(paths.info)Top'.\n");
}

TEST_F(Paths, NamesMatchExactlyThenIgnoringCaseThenAsTheFirstPrefix)
{
  // On failure the node is the last one reached: {"Mixed Case", "more"} stops at Mixed Case, not
  // at Top. " prefix" fits both Prefix items once its blank and case are ignored, and the first
  // wins; "Prefix T" fits the second alone.
  struct Case {
    std::vector<std::string> names;
    std::string reached;
    std::string message;
  } cases[] = {
      {{"Mixed Case"}, "Mixed Case", ""},
      {{"MIXED case"}, "Mixed Case", ""},
      {{" prefix"}, "Prefix One", ""},
      {{"Prefix T"}, "Prefix Two", ""},
      {{"Nothing"}, "Top", "No menu item `Nothing' in node `(paths.info)Top'.\n"},
      {{"Broken"}, "Top", "Unable to find node referenced by `Broken' in `(paths.info)Top'.\n"},
      {{"Mixed Case", "more"}, "Mixed Case", "No menu in node `(paths.info)Mixed Case'.\n"},
  };
  for (const Case &c : cases) {
    auto got = follow(c.names);
    EXPECT_EQ(got.first, c.reached) << c.names[0];
    EXPECT_EQ(got.second, c.message) << c.names[0];
  }
}

TEST(EntryInMenu, ExactThenCaseThenTheLastPrefix)
{
  std::string text = "\n* Menu:\n\n* Option alpha::  a\n* option beta::  b\n* Options::  c\n";
  NODE node{};
  node.contents = &text[0];
  node.nodelen = text.size();
  REFERENCE **menu = info_menu_of_node(&node);
  ASSERT_NE(menu, nullptr);
  // "Option " fits "Option alpha" and, ignoring case, "option beta", and the later one is taken.
  // "Options" has no blank there, so it does not fit. With exact set, case counts: "OPTIONS" finds
  // nothing.
  struct Case {
    const char *arg;
    int exact;
    const char *label;
  } cases[] = {
      {"Options", 1, "Options"},     {"OPTIONS", 1, nullptr}, {"OPTIONS", 0, "Options"},
      {"Option ", 0, "option beta"}, {"Nothing", 0, nullptr},
  };
  for (const Case &c : cases) {
    REFERENCE *e = entry_in_menu(c.arg, menu, c.exact);
    if (c.label) {
      ASSERT_NE(e, nullptr) << c.arg;
      EXPECT_STREQ(e->label, c.label) << c.arg;
    } else {
      EXPECT_EQ(e, nullptr) << c.arg;
    }
  }
  info_free_references(menu);
}

TEST(IntuitOptionsNode, DescendsThroughInvocationItemsAndStopsAtALoop)
{
  scratch_dir dir;
  std::string path = dir / "frob.info";
  // The menus make a ring: Top leads to Option beta, that to Invoking frob, and its Options item
  // back to Option beta. The descent has to end there instead of going round.
  spill(path, "P\n" + doc_node("Top", "* Option alpha::  a\n* Option beta::  b\n") +
                  doc_node("Option alpha", "") +
                  doc_node("Option beta", "* Invoking frob::  back to the start\n") +
                  doc_node("Invoking frob", "* Options: Option beta.  and round again\n"));
  NODE *top = info_get_node(path.c_str(), "Top", NODE_SCAN_DEFAULT);
  ASSERT_NE(top, nullptr);
  NODE *reached = info_intuit_options_node_of(top, "frob");
  ASSERT_NE(reached, nullptr);
  EXPECT_STREQ(reached->nodename, "Option beta");
  info_free_node(reached);

  NODE *plain = info_get_node(path.c_str(), "Option alpha", NODE_SCAN_DEFAULT);
  NODE *same = info_intuit_options_node_of(plain, "frob");
  // A node without a menu comes back as the same pointer, so it is freed once, through same.
  EXPECT_EQ(same, plain);
  info_free_node(same);
}

}  // namespace
