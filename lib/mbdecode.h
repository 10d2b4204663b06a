// The decoding step shared by the counted and the string iterator.
#ifndef SCRIVEL_LIB_MBDECODE_H
#define SCRIVEL_LIB_MBDECODE_H

#include <cstddef>
#include <cwchar>

#include "mbchar.h"

// Fills cur from cur.ptr, which lies before limit; a null limit means the
// text is a string that ends at its NUL.
void mbchar_decode(mbchar_t &cur, bool &in_shift, mbstate_t &state, const char *limit);

#endif
