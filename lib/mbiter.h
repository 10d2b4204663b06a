// Iterating over the multibyte characters of a counted byte range; NUL
// bytes inside the range are characters like any other.
//
//   mbi_iterator_t it;
//   for (mbi_init(it, text, len); mbi_avail(it); mbi_advance(it))
//     use(mbi_cur(it));
#ifndef SCRIVEL_LIB_MBITER_H
#define SCRIVEL_LIB_MBITER_H

#include <cstddef>
#include <cwchar>

#include "mbchar.h"

struct mbi_iterator_t {
  const char *limit;  // one past the last byte of the range
  bool in_shift;      // inside a sequence that needs the decoder
  mbstate_t state;
  bool next_done;  // cur already describes the character at cur.ptr
  mbchar_t cur;    // cur.ptr is the current position
};

// Decodes the character at the current position, once however often asked.
void mbiter_multi_next(mbi_iterator_t *iter);

inline void
mbi_init(mbi_iterator_t &iter, const char *start, size_t length)
{
  iter.cur.ptr = start;
  iter.limit = start + length;
  iter.in_shift = false;
  iter.state = mbstate_t();
  iter.next_done = false;
}

// Decoding here too means a caller can never read a stale current character.
inline bool
mbi_avail(mbi_iterator_t &iter)
{
  if (iter.cur.ptr >= iter.limit)
    return false;
  mbiter_multi_next(&iter);
  return true;
}

inline const mbchar_t &
mbi_cur(const mbi_iterator_t &iter)
{
  return iter.cur;
}
inline const char *
mbi_cur_ptr(const mbi_iterator_t &iter)
{
  return iter.cur.ptr;
}

inline void
mbi_advance(mbi_iterator_t &iter)
{
  iter.cur.ptr += iter.cur.bytes;
  iter.next_done = false;
}

#endif
