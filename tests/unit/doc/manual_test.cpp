// Checks the hand-written sample manual: its tag table must give the true
// offset of every node, and every pointer, menu item and cross reference
// inside it must lead to a node of the manual.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string
read_manual()
{
  std::ifstream in(TEST_SOURCE_DIR "/../doc/scrivel.info", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Node {
  std::string name;
  size_t offset;       // of its separator
  std::string header;  // its first line
  std::string body;    // up to the next separator
};

const char separator[] = "\x1f\n";

// The name after label in text, up to a comma, TAB or newline;
// empty when label is missing.
std::string
name_after(const std::string &text, const std::string &label)
{
  size_t at = text.find(label);
  if (at == std::string::npos)
    return "";
  at += label.size();
  return text.substr(at, text.find_first_of(",\t\n", at) - at);
}

// The target of a menu item or cross reference whose label starts at from:
// "label::" names the label's node, "label: node." names node.
std::string
reference_target(const std::string &text, size_t from)
{
  size_t colon = text.find(':', from);
  if (text.compare(colon, 2, "::") == 0)
    return text.substr(from, colon - from);
  size_t start = text.find_first_not_of(" \n", colon + 1);
  return text.substr(start, text.find_first_of(".,\t\n", start) - start);
}

// Every node of the text before the tag table, in file order.
std::vector<Node>
nodes_of(const std::string &text, size_t end)
{
  std::vector<Node> nodes;
  for (size_t at = text.find(separator); at < end; at = text.find(separator, at + 1)) {
    size_t start = at + 2;
    size_t eol = text.find('\n', start);
    size_t next = std::min(text.find(separator, start), end);
    std::string header = text.substr(start, eol - start);
    nodes.push_back(
        {name_after(header, "Node: "), at, header, text.substr(eol + 1, next - eol - 1)});
  }
  return nodes;
}

TEST(SampleManual, TagTableGivesEveryNodeItsOffset)
{
  std::string text = read_manual();
  ASSERT_FALSE(text.empty());
  size_t table = text.rfind("\x1f\nTag Table:\n");
  ASSERT_NE(table, std::string::npos);
  ASSERT_EQ(text.compare(text.size() - 16, 16, "\x1f\nEnd Tag Table\n"), 0);

  std::vector<Node> nodes = nodes_of(text, table);
  ASSERT_FALSE(nodes.empty());
  std::istringstream entries(text.substr(table + 13, text.size() - 16 - table - 13));
  std::string line;
  size_t i = 0;
  while (std::getline(entries, line)) {
    ASSERT_EQ(line.compare(0, 6, "Node: "), 0) << line;
    size_t del = line.find('\x7f');
    ASSERT_NE(del, std::string::npos) << line;
    ASSERT_LT(i, nodes.size()) << "entry for a node that does not exist: " << line;
    EXPECT_EQ(line.substr(6, del - 6), nodes[i].name);
    EXPECT_EQ(std::stoul(line.substr(del + 1)), nodes[i].offset) << line << " (doc/retag fixes it)";
    i++;
  }
  EXPECT_EQ(i, nodes.size()) << "nodes missing from the tag table";
}

TEST(SampleManual, EveryReferenceLeadsToANode)
{
  std::string text = read_manual();
  std::vector<Node> nodes = nodes_of(text, text.rfind("\x1f\nTag Table:\n"));
  std::map<std::string, int> names;
  for (const Node &n : nodes)
    names[n.name]++;

  int checked = 0;
  for (const Node &n : nodes) {
    EXPECT_EQ(names[n.name], 1) << "node " << n.name << " is not unique";
    std::vector<std::string> targets;
    for (const char *label : {"Next: ", "Prev: ", "Up: "}) {
      std::string t = name_after(n.header, label);
      if (!t.empty())
        targets.push_back(t);
    }
    size_t menu = n.body.find("\n* Menu:");
    if (menu != std::string::npos) {
      for (size_t at = n.body.find("\n* ", menu + 8); at != std::string::npos;
           at = n.body.find("\n* ", at + 1))
        targets.push_back(reference_target(n.body, at + 3));
    }
    for (const char *note : {"*Note ", "*note "}) {
      for (size_t at = n.body.find(note); at != std::string::npos; at = n.body.find(note, at + 1))
        targets.push_back(reference_target(n.body, at + 6));
    }
    for (const std::string &t : targets) {
      if (t[0] == '(')
        continue;  // another document
      EXPECT_EQ(names.count(t), 1u) << "node " << n.name << " names missing node " << t;
      checked++;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
