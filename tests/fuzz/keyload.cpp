/*
 * Hands key-file bytes to the reader by keeping one in-memory file open and pointing the KEYMINT
 * variable at its /proc/self/fd path. key_loader_init has to run before load_key_file, which
 * writes through the descriptor opened there.
 */
#include "keyload.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "keys/keymap.h"
#include "keys/variables.h"
#include "screen/terminal.h"

namespace {

int memory_file = -1;

char *
dup_key(const char *s)
{
  return strdup(s);
}

}  // namespace

void
key_loader_init()
{
  memory_file = memfd_create("fuzz-keys", 0);
  if (memory_file < 0)
    abort();
  std::string name = "/proc/self/fd/" + std::to_string(memory_file);
  setenv("KEYMINT", name.c_str(), 1);
  // Key sections may name the arrow and other special keys.
  term_ku = dup_key("\033[A");
  term_kd = dup_key("\033[B");
  term_kr = dup_key("\033[C");
  term_kl = dup_key("\033[D");
  term_kh = dup_key("\033[H");
  term_ke = dup_key("\033[F");
  term_kP = dup_key("\033[5~");
  term_kN = dup_key("\033[6~");
  term_ki = dup_key("\033[2~");
  term_kx = dup_key("\033[3~");
}

void
load_key_file(const void *bytes, size_t size)
{
  // Emptying the file first keeps the tail of a longer earlier input from surviving behind a
  // shorter one.
  if (ftruncate(memory_file, 0) != 0 ||
      pwrite(memory_file, bytes, size, 0) != static_cast<ssize_t>(size))
    abort();
  initialize_info_keymaps();
}
