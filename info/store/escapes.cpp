// What the options keep of escape sequences and malformed text, for the
// line layout and for manual pages alike.
#include "store/escapes.h"

int raw_escapes_p = 1;
int show_malformed_multibyte_p = 0;

int
ansi_escape(mbi_iterator_t iter, size_t *plen)
{
  if (!raw_escapes_p)
    return 0;
  const char *p = mbi_cur_ptr(iter);
  size_t avail = static_cast<size_t>(iter.limit - p);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (avail < 4 || p[0] != '\033' || p[1] != '[' || !digit(p[2]))
    return 0;
  if (p[3] == 'm') {
    *plen = 4;
    return 1;
  }
  if (avail >= 5 && digit(p[3]) && p[4] == 'm') {
    *plen = 5;
    return 1;
  }
  return 0;
}
