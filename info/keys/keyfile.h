// The binary key file and the key sections it shares with the built-in
// tables.
#ifndef SCRIVEL_INFO_KEYS_KEYFILE_H
#define SCRIVEL_INFO_KEYS_KEYFILE_H

#include "keys/keyname.h"

typedef struct keymap_entry *Keymap;

int fetch_user_maps();
int section_to_keymaps(Keymap map, const unsigned char *table, unsigned len);
int decode_keys(const unsigned char *src, unsigned slen, unsigned char *dst, unsigned dlen);
void section_to_vars(const unsigned char *table, unsigned len);

// Sections recorded by the last fetch_user_maps; they point into the file's
// bytes, which are kept for the rest of the process.
extern const unsigned char *user_info_keys, *user_ea_keys, *user_vars;
extern unsigned user_info_keys_len, user_ea_keys_len, user_vars_len;

#endif
