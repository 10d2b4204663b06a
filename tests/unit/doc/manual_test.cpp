// Checks the hand-written manuals that the suite installs: each tag table
// must give the true offset of every node, every pointer, menu item and
// cross reference must lead to a node of a shipped manual (or the dir
// node), each manual carries an entry block for dirkeeper, and the reader's
// manual names every command and variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "keys/command-table.h"
#include "keys/variables.h"

namespace {

const char *const manuals[] = {"scrivel", "info", "viewerdoc"};

std::string
read_manual(const std::string &name)
{
  std::ifstream in(TEST_SOURCE_DIR "/../doc/" + name + ".info", std::ios::binary);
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

std::vector<Node>
nodes_of_manual(const std::string &name)
{
  std::string text = read_manual(name);
  return nodes_of(text, text.rfind("\x1f\nTag Table:\n"));
}

class ShippedManual : public testing::TestWithParam<const char *> {};

TEST_P(ShippedManual, TagTableGivesEveryNodeItsOffset)
{
  std::string text = read_manual(GetParam());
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

TEST_P(ShippedManual, EveryReferenceLeadsToANode)
{
  std::map<std::string, std::map<std::string, int>> names;  // manual -> node -> count
  for (const char *m : manuals)
    for (const Node &n : nodes_of_manual(m))
      names[m][n.name]++;

  int checked = 0;
  for (const Node &n : nodes_of_manual(GetParam())) {
    EXPECT_EQ(names[GetParam()][n.name], 1) << "node " << n.name << " is not unique";
    EXPECT_NE(n.header.find("File: " + std::string(GetParam()) + ".info,"), std::string::npos)
        << n.header;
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
    // "*Note" may end its line, the label beginning the next.
    for (const char *note : {"*Note", "*note"}) {
      for (size_t at = n.body.find(note); at != std::string::npos; at = n.body.find(note, at + 1))
        if (at + 5 < n.body.size() && (n.body[at + 5] == ' ' || n.body[at + 5] == '\n'))
          targets.push_back(reference_target(n.body, at + 6));
    }
    for (const std::string &t : targets) {
      std::string manual = GetParam(), node = t;
      if (t[0] == '(') {
        size_t close = t.find(')');
        ASSERT_NE(close, std::string::npos) << t;
        manual = t.substr(1, close - 1);
        node = t.substr(close + 1);
        if (node.empty())
          node = "Top";
        if (manual == "dir" && node == "Top")
          continue;
        ASSERT_EQ(names.count(manual), 1u) << "node " << n.name << " names unknown manual " << t;
      }
      EXPECT_EQ(names[manual].count(node), 1u) << "node " << n.name << " names missing node " << t;
      checked++;
    }
  }
  EXPECT_GT(checked, 0);
}

// An index entry's "(line N)" must name a line of its node, counted from
// the node's first line, so that index search puts the cursor on it.
TEST_P(ShippedManual, IndexLinesLieInTheirNodes)
{
  std::map<std::string, size_t> lines;
  std::vector<Node> nodes = nodes_of_manual(GetParam());
  for (const Node &n : nodes)
    lines[n.name] = 1 + std::count(n.body.begin(), n.body.end(), '\n');
  for (const Node &n : nodes) {
    if (n.name.find("Index") == std::string::npos)
      continue;
    for (size_t at = n.body.find("\n* "); at != std::string::npos;
         at = n.body.find("\n* ", at + 1)) {
      size_t eol = n.body.find('\n', at + 1);
      std::string item = n.body.substr(at + 1, eol - at - 1);
      size_t note = item.find("(line ");
      if (note == std::string::npos)
        continue;
      std::string target = reference_target(n.body, at + 3);
      ASSERT_EQ(lines.count(target), 1u) << item;
      size_t line = std::stoul(item.substr(note + 6));
      EXPECT_GE(line, 1u) << item;
      EXPECT_LE(line, lines[target]) << item;
    }
  }
}

TEST_P(ShippedManual, CarriesAnEntryForTheDirFile)
{
  std::string text = read_manual(GetParam());
  std::string head = text.substr(0, text.find(separator));
  std::string entry = std::string("* ") + GetParam() + ": (" + GetParam() + ").";
  EXPECT_NE(head.find("INFO-DIR-SECTION Documentation tools\n"), std::string::npos);
  size_t start = head.find("START-INFO-DIR-ENTRY\n");
  size_t end = head.find("END-INFO-DIR-ENTRY\n");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(head.substr(start, end - start).find("\n" + entry), std::string::npos) << entry;
}

// Each entry of the entry blocks, "* name: (manual)node." or "* name:
// (manual).", must lead to a node of a shipped manual, so that "info name"
// finds it once dirkeeper has entered it.
TEST_P(ShippedManual, EntriesLeadToNodes)
{
  std::map<std::string, std::map<std::string, int>> names;
  for (const char *m : manuals)
    for (const Node &n : nodes_of_manual(m))
      names[m][n.name]++;
  std::string text = read_manual(GetParam());
  std::string head = text.substr(0, text.find(separator));
  size_t start = head.find("START-INFO-DIR-ENTRY\n");
  size_t end = head.find("END-INFO-DIR-ENTRY\n");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  std::istringstream block(head.substr(start, end - start));
  std::string line;
  int entries = 0;
  while (std::getline(block, line)) {
    if (line.compare(0, 2, "* ") != 0)
      continue;
    size_t open = line.find(": (");
    ASSERT_NE(open, std::string::npos) << line;
    size_t close = line.find(')', open);
    ASSERT_NE(close, std::string::npos) << line;
    std::string manual = line.substr(open + 3, close - open - 3);
    size_t dot = line.find('.', close);
    ASSERT_NE(dot, std::string::npos) << line;
    std::string node = line.substr(close + 1, dot - close - 1);
    if (node.empty())
      node = "Top";
    EXPECT_EQ(names[manual].count(node), 1u) << line;
    entries++;
  }
  EXPECT_GT(entries, 0);
}

// A line of 80 columns or more wraps on a screen of 80; the tag table is
// read by programs only.
TEST_P(ShippedManual, NoLineIsWiderThan79Columns)
{
  std::string text = read_manual(GetParam());
  size_t table = text.rfind("\x1f\nTag Table:\n");
  ASSERT_NE(table, std::string::npos);
  std::istringstream lines(text.substr(0, table));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    number++;
    size_t columns = 0;
    for (unsigned char c : line) {
      if (c == '\t')
        columns = (columns / 8 + 1) * 8;
      else if ((c & 0xc0) != 0x80)
        columns++;
    }
    EXPECT_LE(columns, 79u) << GetParam() << ".info line " << number << ": " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Doc, ShippedManual, testing::ValuesIn(manuals));

// The lists themselves are compared with the generator's output by the
// test that the manual is current; this one catches a source that lost a
// list altogether.
TEST(ReaderManual, NamesEveryCommandAndVariable)
{
  std::string text = read_manual("viewerdoc");
  // An entry's keys follow its name on the same line or, when they do not
  // fit there, on the next.
  auto entry = [&text](const std::string &name) {
    return text.find("\n'" + name + "' (") != std::string::npos ||
           text.find("\n'" + name + "'\n  (") != std::string::npos;
  };
  for (InfoCommand *cmd = function_doc_array; cmd->func; cmd++)
    EXPECT_TRUE(entry(cmd->func_name)) << cmd->func_name;
  for (VARIABLE_ALIST *var = info_variables; var->name; var++)
    EXPECT_TRUE(entry(var->name)) << var->name;
}

}  // namespace
