// A binary key file through the reader's loader into the key maps.
#include <cstddef>
#include <cstdint>

#include "keyload.h"

extern "C" int
LLVMFuzzerInitialize(int *, char ***)
{
  key_loader_init();
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  load_key_file(data, size);
  return 0;
}
