// Hands bytes to the reader's key file loader through a file that lives
// only in memory, so that a run leaves nothing behind.
#ifndef SCRIVEL_TESTS_FUZZ_KEYLOAD_H
#define SCRIVEL_TESTS_FUZZ_KEYLOAD_H

#include <cstddef>

// Sets up the memory file and the terminal's special-key strings once.
void key_loader_init();

// Loads bytes as the user's key file and builds the key maps from it.
void load_key_file(const void *bytes, size_t size);

#endif
