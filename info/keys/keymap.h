// Key maps: 256 entries per map, one per key byte, each a command or a
// prefix map; and the lists of key sequences kept beside every command.
#ifndef SCRIVEL_INFO_KEYS_KEYMAP_H
#define SCRIVEL_INFO_KEYS_KEYMAP_H

#include "keys/command-table.h"

#define KE_COMMAND 0
#define KE_KEYMAP 1

typedef struct keymap_entry {
  char type;
  // The command of a KE_COMMAND entry (null when unbound), or the sub-map
  // of a KE_KEYMAP entry.
  InfoCommand *function;
} KEYMAP_ENTRY;

typedef KEYMAP_ENTRY *Keymap;

// The sub-map of a KE_KEYMAP entry, kept in the entry's function field.
inline Keymap
keymap_of(const KEYMAP_ENTRY &entry)
{
  return reinterpret_cast<Keymap>(entry.function);
}

typedef struct function_keyseq {
  struct function_keyseq *next;
  Keymap map;  // the root map the binding lives in
  char *keyseq;
} FUNCTION_KEYSEQ;

// Root maps of the text windows and of the echo area, built once by
// initialize_info_keymaps.
extern Keymap info_keymap;
extern Keymap echo_area_keymap;

// Set by the option --vi-keys: the vi-like built-in tables are bound
// instead of the default ones.
extern int vi_keys_p;

Keymap keymap_make_keymap();
int keymap_bind_keyseq(Keymap map, const char *keyseq, const KEYMAP_ENTRY *keyentry);
void keymap_discard_keymap(Keymap map, Keymap rootmap);
void initialize_info_keymaps();

#endif
