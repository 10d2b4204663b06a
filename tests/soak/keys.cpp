// Lists every key sequence the built-in tables bind, one per line as
// "MAP HEX COMMAND" (MAP is "info" or "echo"), for the session soak to draw
// random keys from; with --commands, the name of every command instead, for
// the random key files it binds them in.  Not installed.
//
//   soak-keys [--vi-keys | --commands]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "keys/keymap.h"

namespace {

void
walk(const char *name, Keymap map, const std::string &prefix, int depth)
{
  for (int c = 0; c < 256; c++) {
    const KEYMAP_ENTRY &entry = map[c];
    std::string keys = prefix + static_cast<char>(c);
    if (entry.type == KE_KEYMAP) {
      // Prefix maps may point back at a map above them; a few levels hold
      // every sequence the tables write.
      if (Keymap sub = keymap_of(entry); sub && depth < 4)
        walk(name, sub, keys, depth + 1);
      continue;
    }
    if (!entry.function || !entry.function->func)
      continue;
    printf("%s ", name);
    for (unsigned char k : keys)
      printf("%02x", k);
    printf(" %s\n", entry.function->func_name ? entry.function->func_name : "?");
  }
}

}  // namespace

int
main(int argc, char **argv)
{
  if (argc > 1 && strcmp(argv[1], "--commands") == 0) {
    for (const InfoCommand *cmd = function_doc_array; cmd->func_name; cmd++)
      printf("%s\n", cmd->func_name);
    return 0;
  }
  vi_keys_p = argc > 1 && strcmp(argv[1], "--vi-keys") == 0;
  // The built-in tables only: no user's key file is read.
  setenv("KEYMINT", "/nonexistent/soak-keys", 1);
  setenv("HOME", "/nonexistent", 1);
  initialize_info_keymaps();
  walk("info", info_keymap, "", 0);
  walk("echo", echo_area_keymap, "", 0);
  return 0;
}
