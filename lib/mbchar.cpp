#include "mbchar.h"

#include <cstring>
#include <cwctype>

// TAB, VT, FF and 0x20 to 0x7E except '$', '@' and '`', which some
// encodings use as bytes of longer characters.
const uint32_t is_basic_table[8] = {
    0x00001a00, 0xffffffef, 0xfffffffe, 0x7ffffffe, 0, 0, 0, 0,
};

// Orders two characters of which at least one is invalid.
static int
invalid_cmp(const mbchar_t &a, const mbchar_t &b)
{
  if (a.wc_valid)
    return -1;
  if (b.wc_valid)
    return 1;
  if (a.bytes == b.bytes)
    return memcmp(a.ptr, b.ptr, a.bytes);
  if (a.bytes < b.bytes)
    return memcmp(a.ptr, b.ptr, a.bytes) > 0 ? 1 : -1;
  return memcmp(a.ptr, b.ptr, b.bytes) < 0 ? -1 : 1;
}

int
mb_cmp(const mbchar_t &a, const mbchar_t &b)
{
  if (a.wc_valid && b.wc_valid)
    return static_cast<int>(a.wc) - static_cast<int>(b.wc);
  return invalid_cmp(a, b);
}

int
mb_casecmp(const mbchar_t &a, const mbchar_t &b)
{
  if (a.wc_valid && b.wc_valid)
    return static_cast<int>(towlower(a.wc)) - static_cast<int>(towlower(b.wc));
  return invalid_cmp(a, b);
}
