// Iterating over the multibyte characters of a NUL-terminated string.
//
//   mbui_iterator_t it;
//   for (mbui_init(it, s); mbui_avail(it); mbui_advance(it))
//     use(mbui_cur(it));
#ifndef SCRIVEL_LIB_MBUITER_H
#define SCRIVEL_LIB_MBUITER_H

#include <cwchar>

#include "mbchar.h"

struct mbui_iterator_t {
  bool in_shift;  // inside a sequence that needs the decoder
  mbstate_t state;
  bool next_done;  // cur already describes the character at cur.ptr
  mbchar_t cur;    // cur.ptr is the current position
};

// Decodes the character at the current position, once however often asked.
void mbuiter_multi_next(mbui_iterator_t *iter);

inline void
mbui_init(mbui_iterator_t &iter, const char *s)
{
  iter.cur.ptr = s;
  iter.in_shift = false;
  iter.state = mbstate_t();
  iter.next_done = false;
}

// False at the terminating NUL.
inline bool
mbui_avail(mbui_iterator_t &iter)
{
  mbuiter_multi_next(&iter);
  return !mb_isnul(iter.cur);
}

inline const mbchar_t &
mbui_cur(const mbui_iterator_t &iter)
{
  return iter.cur;
}
inline const char *
mbui_cur_ptr(const mbui_iterator_t &iter)
{
  return iter.cur.ptr;
}

inline void
mbui_advance(mbui_iterator_t &iter)
{
  iter.cur.ptr += iter.cur.bytes;
  iter.next_done = false;
}

#endif
