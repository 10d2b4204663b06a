// A key source through keymint's compiler, and the key file it writes
// back through the reader's loader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "keyload.h"
#include "keymint/compile.h"
#include "keymint/sect.h"

extern "C" int
LLVMFuzzerInitialize(int *, char ***)
{
  key_loader_init();
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  FILE *source = fmemopen(const_cast<uint8_t *>(data), size, "r");
  if (!source)
    return 0;
  struct sect sections[3];
  init_sections(sections);
  int ok = compile(source, "fuzz", sections);
  fclose(source);
  if (!ok)
    return 0;
  char *bytes = nullptr;
  size_t length = 0;
  FILE *out = open_memstream(&bytes, &length);
  if (!out)
    return 0;
  if (!write_keymint_file(out, sections))
    abort();
  fclose(out);
  load_key_file(bytes, length);
  free(bytes);
  return 0;
}
