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
void add_function_keyseq(InfoCommand *function, const char *keyseq, Keymap rootmap);
void remove_function_keyseq(InfoCommand *function, const char *keyseq, Keymap rootmap);
FUNCTION_KEYSEQ *find_function_keyseq(Keymap map, int key, Keymap rootmap);
void initialize_info_keymaps();

// The binary key file and the key sections it shares with the built-in
// tables.
int fetch_user_maps();
int section_to_keymaps(Keymap map, const unsigned char *table, unsigned len);
int decode_keys(const unsigned char *src, unsigned slen, unsigned char *dst, unsigned dlen);
void section_to_vars(const unsigned char *table, unsigned len);

// Sections recorded by the last fetch_user_maps; they point into the file's
// bytes, which are kept for the rest of the process.
extern const unsigned char *user_info_keys, *user_ea_keys, *user_vars;
extern unsigned user_info_keys_len, user_ea_keys_len, user_vars_len;

// The four built-in key sections, with their lengths.
extern const unsigned char *const default_quillon_like_info_keys;
extern const unsigned char *const default_quillon_like_ea_keys;
extern const unsigned char *const default_vi_like_info_keys;
extern const unsigned char *const default_vi_like_ea_keys;
extern const unsigned default_quillon_like_info_keys_len;
extern const unsigned default_quillon_like_ea_keys_len;
extern const unsigned default_vi_like_info_keys_len;
extern const unsigned default_vi_like_ea_keys_len;

#endif
