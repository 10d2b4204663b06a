/*
 * Builds and drops the reader's global key maps for the tests and cross-checks them against the
 * key lists of the commands. The check first walks a map into a table from sequence to command,
 * then compares that table with the records in both directions. Either kind of mismatch comes back
 * as text, so a test can expect "" and show the problem when it fails.
 */
#include "keymaps_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include "keys/keymap.h"
#include "screen/terminal.h"

void
discard_keymaps()
{
  keymap_discard_keymap(info_keymap, nullptr);
  keymap_discard_keymap(echo_area_keymap, nullptr);
  // Cleared so that a second discard or a new build does not reach the freed maps.
  info_keymap = echo_area_keymap = nullptr;
}

void
build_keymaps(const char *term, bool vi, const std::string &keyfile)
{
  // The terminal, KEYMINT and vi_keys_p must be set before the maps are initialised, which is
  // where they take effect. Setting KEYMINT even to a path that does not exist keeps a .info file
  // in HOME out of the tests.
  discard_keymaps();
  terminal_initialize_terminal(term);
  setenv("KEYMINT", keyfile.c_str(), 1);
  vi_keys_p = vi;
  initialize_info_keymaps();
}

std::string
quote_keys(const std::string &keys)
{
  std::string out;
  for (unsigned char c : keys) {
    char buf[8];
    if (c < 32 || c >= 127)
      snprintf(buf, sizeof buf, "\\x%02X", c);
    else
      snprintf(buf, sizeof buf, "%c", c);
    out += buf;
  }
  return out;
}

namespace {

// Entries without a command, the lower-case fallback and plain insertion are held by many keys at
// once and have no records, so they are left out of the comparison.
bool
keeps_records(const InfoCommand *cmd)
{
  return cmd && cmd != InfoCmd(info_do_lowercase_version) && cmd != InfoCmd(ea_insert);
}

// Every command entry under map, with its sequence from the root.
void
collect_entries(Keymap map, const std::string &prefix,
                std::map<std::string, InfoCommand *> &entries)
{
  // Starts at 1 because a record holds its sequence as a NUL-ended string, in which key 0 cannot
  // appear.
  for (int c = 1; c < 256; c++) {
    std::string seq = prefix + static_cast<char>(c);
    if (map[c].type == KE_KEYMAP)
      collect_entries(keymap_of(map[c]), seq, entries);
    else if (keeps_records(map[c].function))
      entries[seq] = map[c].function;
  }
}

std::string
check_root(Keymap root, const char *which)
{
  std::map<std::string, InfoCommand *> entries;
  collect_entries(root, "", entries);
  std::set<std::pair<InfoCommand *, std::string>> records;
  for (InfoCommand *cmd = function_doc_array; cmd->func_name; cmd++)
    for (FUNCTION_KEYSEQ *ks = cmd->keys; ks; ks = ks->next) {
      // A command's list mixes records of both root maps; those of the other root are checked in
      // its own pass.
      if (ks->map != root)
        continue;
      if (!records.insert({cmd, ks->keyseq}).second)
        return std::string(which) + ": " + cmd->func_name + " has two records of " +
               quote_keys(ks->keyseq);
      auto it = entries.find(ks->keyseq);
      if (it == entries.end() || it->second != cmd)
        return std::string(which) + ": " + cmd->func_name + " lists " + quote_keys(ks->keyseq) +
               ", which does not run it";
    }
  // The loop above finds records without an entry; this one finds entries without a record.
  for (const auto &e : entries)
    if (!records.count({e.second, e.first}))
      return std::string(which) + ": " + quote_keys(e.first) + " runs " + e.second->func_name +
             " without a record";
  return "";
}

}  // namespace

std::string
check_key_records()
{
  std::string problem = check_root(info_keymap, "info map");
  if (problem.empty())
    problem = check_root(echo_area_keymap, "echo-area map");
  return problem;
}
