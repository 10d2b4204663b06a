// Builds the reader's key maps afresh for one terminal, one set of built-in
// tables and one key file, and checks that maps and key lists agree.
#ifndef SCRIVEL_TESTS_UNIT_KEYS_KEYMAPS_FIXTURE_H
#define SCRIVEL_TESTS_UNIT_KEYS_KEYMAPS_FIXTURE_H

#include <string>

#include "support/files.h"

// Drops both root maps and every key record.
void discard_keymaps();

// Initialises the terminal `term`, then builds the maps with the vi-like
// tables when `vi` is set, reading the key file `keyfile` (a path that does
// not exist means none).
void build_keymaps(const char *term, bool vi,
                   const std::string &keyfile = "/nonexistent/keymint-file");

// "" when every command entry of both maps has exactly one key record of its
// sequence and every record leads to an entry of its command; otherwise a
// description of the first disagreement.
std::string check_key_records();

// The key sequence as C escapes, for messages.
std::string quote_keys(const std::string &keys);

#endif
