#include "mbdecode.h"

#include <cstdlib>
#include <cstring>

#include "mbstring.h"

static const size_t mb_invalid = static_cast<size_t>(-1);
static const size_t mb_incomplete = static_cast<size_t>(-2);

// In a string the decoder takes the NUL for a bad continuation byte, so a
// sequence cut short by the end of the string is found by trying without it.
static size_t
decode_in_string(mbchar_t &cur, mbstate_t &state)
{
  size_t room = strnlen1(cur.ptr, MB_CUR_MAX);
  mbstate_t before = state;
  size_t n = mbrtowc(&cur.wc, cur.ptr, room, &state);
  if (n == mb_invalid) {
    size_t rest = strlen(cur.ptr);
    wchar_t wc;
    if (rest > 0 && rest < room && mbrtowc(&wc, cur.ptr, rest, &before) == mb_incomplete)
      return mb_incomplete;
  }
  return n;
}

void
mbchar_decode(mbchar_t &cur, bool &in_shift, mbstate_t &state, const char *limit)
{
  if (!in_shift) {
    if (is_basic(*cur.ptr)) {
      cur.bytes = 1;
      cur.wc = static_cast<unsigned char>(*cur.ptr);
      cur.wc_valid = true;
      return;
    }
    if (!mbsinit(&state))
      abort();
    in_shift = true;
  }

  size_t range_left = limit ? static_cast<size_t>(limit - cur.ptr) : 0;
  size_t n = limit ? mbrtowc(&cur.wc, cur.ptr, range_left, &state) : decode_in_string(cur, state);
  if (n == mb_invalid) {
    cur.bytes = 1;
    cur.wc_valid = false;
  } else if (n == mb_incomplete) {
    cur.bytes = limit ? range_left : strlen(cur.ptr);
    cur.wc_valid = false;
  } else {
    if (n == 0) {
      if (*cur.ptr != '\0' || cur.wc != 0)
        abort();
      n = 1;
    }
    cur.bytes = n;
    cur.wc_valid = true;
    if (mbsinit(&state))
      in_shift = false;
  }
}
