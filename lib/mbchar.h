// One multibyte character as found in a text, and the comparisons that
// the string functions and the display share.
#ifndef SCRIVEL_LIB_MBCHAR_H
#define SCRIVEL_LIB_MBCHAR_H

#include <cstddef>
#include <cstdint>
#include <cwchar>

struct mbchar_t {
  const char *ptr;  // first byte in the text, not a copy
  size_t bytes;     // length in bytes, at least 1
  bool wc_valid;    // the bytes decoded to a wide character
  wchar_t wc;       // meaningful only when wc_valid
  char buf[24];     // private storage; nothing fills it
};

// Bit (c % 32) of word (c / 32) is set for each byte that is a complete
// character on its own in every supported locale, so the decoder is skipped.
extern const uint32_t is_basic_table[8];

inline bool
is_basic(char c)
{
  unsigned char u = static_cast<unsigned char>(c);
  return (is_basic_table[u >> 5] >> (u & 31)) & 1;
}

inline const char *
mb_ptr(const mbchar_t &mbc)
{
  return mbc.ptr;
}
inline size_t
mb_len(const mbchar_t &mbc)
{
  return mbc.bytes;
}

// True when mbc is the single byte sc.
inline bool
mb_iseq(const mbchar_t &mbc, char sc)
{
  return mbc.wc_valid && mbc.wc == static_cast<unsigned char>(sc);
}

inline bool
mb_isnul(const mbchar_t &mbc)
{
  return mbc.wc_valid && mbc.wc == 0;
}

// The columns a printable character takes on the screen: 2 for a wide one,
// 0 for a combining mark or another of width 0, else 1 (also for a
// character that does not decode or that the locale cannot measure).
inline int
mb_columns(const mbchar_t &mbc)
{
  if (!mbc.wc_valid)
    return 1;
  int width = wcwidth(mbc.wc);
  return width == 2 || width == 0 ? width : 1;
}

// Three-way comparison; an invalid character sorts after every valid one.
int mb_cmp(const mbchar_t &a, const mbchar_t &b);

// The same with both wide characters lowered first.
int mb_casecmp(const mbchar_t &a, const mbchar_t &b);

#endif
