// Writes the reader's manual from its source, doc/viewerdoc.in: each line
// "@window-commands@", "@echo-area-commands@", "@commands-without-keys@" or
// "@variables@" is replaced by entries made from the command table, the
// built-in key maps and the variable table, so the manual cannot drift from
// the program.  doc/regen-viewerdoc runs it and rewrites the tag table.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "keys/keymap.h"
#include "keys/keyname.h"
#include "keys/variables.h"
#include "screen/terminal.h"

namespace {

// No line of the manual may be wider than this, so that nothing wraps on a
// screen of 80 columns.
const size_t fill_width = 79;

// Writes units, separated by blanks, as lines of at most fill_width
// columns: the first line starts with first, the others with rest; a unit
// is never cut, so a key such as "ESC 0" stays on one line.
void
fill(std::ostream &out, const std::vector<std::string> &units, const std::string &first,
     const std::string &rest)
{
  std::string line = first;
  bool empty = true;
  for (const std::string &unit : units) {
    if (!empty && line.size() + 1 + unit.size() > fill_width) {
      out << line << "\n";
      line = rest;
      empty = true;
    }
    line += (empty ? "" : " ") + unit;
    empty = false;
  }
  out << line << "\n";
}

// The words of text, split at blanks.
std::vector<std::string>
words(const std::string &text)
{
  std::vector<std::string> units;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    units.push_back(word);
  return units;
}

// The commands that some entry of map, or of its prefix maps, runs.
void
commands_of_map(Keymap map, std::set<InfoCommand *> *found)
{
  for (int key = 0; key < 256; key++) {
    if (map[key].type == KE_KEYMAP)
      commands_of_map(keymap_of(map[key]), found);
    else if (map[key].function)
      found->insert(map[key].function);
  }
}

// The keys of a command in a map, in the order they were bound; the raw
// arrow-key sequences of common terminals are left out, as the named keys
// stand for them.  The two commands bound to whole classes of keys keep no
// key records and are described by their class.
std::vector<std::string>
keys_of(Keymap map, InfoCommand *cmd)
{
  if (cmd == InfoCmd(info_do_lowercase_version))
    return {map == echo_area_keymap ? "M- and a capital letter, unless bound otherwise"
                                    : "a capital letter, also with M-, unless bound otherwise"};
  if (cmd == InfoCmd(ea_insert))
    return {"a printable character"};
  std::vector<std::string> keys;
  for (FUNCTION_KEYSEQ *ks = cmd->keys; ks; ks = ks->next)
    if (ks->map == map) {
      std::string text = pretty_keyseq(ks->keyseq);
      if (text.find("ESC O ") == std::string::npos && text.find("ESC [ ") == std::string::npos &&
          std::find(keys.begin(), keys.end(), text) == keys.end())
        keys.insert(keys.begin(), text);
    }
  return keys;
}

// The command's name and its keys in parentheses, continued two columns
// in where they do not fit one line, then its documentation.
void
command_entry(std::ostream &out, const std::vector<std::string> &keys, InfoCommand *cmd)
{
  std::vector<std::string> units = {"'" + std::string(function_name(cmd)) + "'"};
  for (size_t i = 0; i < keys.size(); i++)
    units.push_back((i == 0 ? "(" : "") + keys[i] + (i + 1 < keys.size() ? "," : ")"));
  if (keys.empty())
    units.push_back("()");
  fill(out, units, "", "  ");
  fill(out, words(std::string(function_documentation(cmd)) + "."), "     ", "     ");
  out << "\n";
}

void
map_commands(std::ostream &out, Keymap map)
{
  std::set<InfoCommand *> bound;
  commands_of_map(map, &bound);
  for (InfoCommand *cmd = function_doc_array; cmd->func; cmd++)
    if (bound.count(cmd))
      command_entry(out, keys_of(map, cmd), cmd);
}

// As the help window lists them: no key in either root map.
void
commands_without_keys(std::ostream &out)
{
  for (InfoCommand *cmd = function_doc_array; cmd->func; cmd++)
    if (cmd != InfoCmd(info_do_lowercase_version) && !where_is_internal(info_keymap, cmd) &&
        !where_is_internal(echo_area_keymap, cmd))
      command_entry(out, {where_is(info_keymap, cmd)}, cmd);
}

void
variables(std::ostream &out)
{
  for (VARIABLE_ALIST *var = info_variables; var->name; var++) {
    std::string value = var->choices ? "\"" + std::string(var->choices[*var->value]) + "\""
                                     : std::to_string(*var->value);
    fill(out, {"'" + std::string(var->name) + "'", "(" + value, "at", "start)"}, "", "  ");
    fill(out, words(std::string(var->doc) + "."), "     ", "     ");
    if (var->choices) {
      // A choice such as "Page Only" stays whole.
      std::vector<std::string> units = {"Values:"};
      for (int i = 0; var->choices[i]; i++) {
        if (i > 0 && !var->choices[i + 1])
          units.push_back("or");
        units.push_back("\"" + std::string(var->choices[i]) + "\"" +
                        (!var->choices[i + 1]  ? "."
                         : var->choices[i + 2] ? ","
                                               : ""));
      }
      fill(out, units, "     ", "     ");
    }
    out << "\n";
  }
}

}  // namespace

int
main(int argc, char **argv)
{
  if (argc != 2) {
    std::cerr << "usage: viewerdoc-gen SOURCE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "viewerdoc-gen: cannot read " << argv[1] << "\n";
    return 1;
  }

  // The built-in maps alone, with a terminal's special keys so that every
  // default binding is made: no user's key file may change the manual.
  setenv("KEYMINT", "/nonexistent/viewerdoc-gen-keys", 1);
  static char kr[] = "\033[C", kl[] = "\033[D", ku[] = "\033[A", kd[] = "\033[B", kP[] = "\033[5~",
              kN[] = "\033[6~", kh[] = "\033[1~", ke[] = "\033[4~", kx[] = "\033[3~",
              ki[] = "\033[2~";
  term_kr = kr, term_kl = kl, term_ku = ku, term_kd = kd, term_kP = kP;
  term_kN = kN, term_kh = kh, term_ke = ke, term_kx = kx, term_ki = ki;
  initialize_info_keymaps();

  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "@window-commands@")
      map_commands(out, info_keymap);
    else if (line == "@echo-area-commands@")
      map_commands(out, echo_area_keymap);
    else if (line == "@commands-without-keys@")
      commands_without_keys(out);
    else if (line == "@variables@")
      variables(out);
    else
      out << line << "\n";
  }
  std::cout << out.str();
  return std::cout.flush() ? 0 : 1;
}
