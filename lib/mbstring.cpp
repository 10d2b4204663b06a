/*
 * Compares, searches and counts text character by character through the mbui iterator when
 * MB_CUR_MAX exceeds 1, and byte by byte otherwise. The iterator decodes in mbui_avail, so each
 * walk calls that before it reads the current character or advances.
 */
#include "mbstring.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "mbuiter.h"

// Goes through unsigned char because isupper and tolower are undefined for negative values other
// than EOF.
static unsigned char
fold_byte(char c)
{
  unsigned char u = static_cast<unsigned char>(c);
  return isupper(u) ? static_cast<unsigned char>(tolower(u)) : u;
}

// Walks both strings until a pair differs or n characters were equal;
// n of 0 means no bound.
static int
multibyte_casecmp(const char *s1, const char *s2, size_t n)
{
  mbui_iterator_t it1, it2;
  mbui_init(it1, s1);
  mbui_init(it2, s2);
  while (mbui_avail(it1) && mbui_avail(it2)) {
    int cmp = mb_casecmp(mbui_cur(it1), mbui_cur(it2));
    if (cmp != 0)
      return cmp;
    // Counts equal pairs only: with n at 1, the first equal pair ends the walk before either
    // iterator advances.
    if (n != 0 && --n == 0)
      return 0;
    mbui_advance(it1);
    mbui_advance(it2);
  }
  // At least one string has ended here, and the one with characters left is the greater: "ab"
  // against "abc" gives -1.
  if (mbui_avail(it1))
    return 1;
  if (mbui_avail(it2))
    return -1;
  return 0;
}

// The single-byte walk, bounded the same way.
static int
byte_casecmp(const char *s1, const char *s2, size_t n)
{
  const char *p1 = s1, *p2 = s2;
  unsigned char c1, c2;
  do {
    c1 = fold_byte(*p1);
    c2 = fold_byte(*p2);
    // Stops before the pointers could pass the NUL of s1; if only s2 has ended, the bytes differ
    // and the loop condition ends the walk.
    if ((n != 0 && --n == 0) || c1 == '\0')
      break;
    ++p1;
    ++p2;
  } while (c1 == c2);
  return static_cast<int>(c1) - static_cast<int>(c2);
}

int
mbscasecmp(const char *s1, const char *s2)
{
  if (s1 == s2)
    return 0;
  return MB_CUR_MAX > 1 ? multibyte_casecmp(s1, s2, 0) : byte_casecmp(s1, s2, 0);
}

int
mbsncasecmp(const char *s1, const char *s2, size_t n)
{
  if (s1 == s2 || n == 0)
    return 0;
  return MB_CUR_MAX > 1 ? multibyte_casecmp(s1, s2, n) : byte_casecmp(s1, s2, n);
}

char *
mbschr(const char *s, int c)
{
  unsigned char uc = static_cast<unsigned char>(c);
  // A search for NUL must take this path: strchr finds the terminator, while the iterator stops
  // before yielding it.
  if (MB_CUR_MAX == 1 || uc < 0x30)
    return const_cast<char *>(strchr(s, c));
  mbui_iterator_t it;
  for (mbui_init(it, s); mbui_avail(it); mbui_advance(it)) {
    const mbchar_t &cur = mbui_cur(it);
    // The length test keeps a byte inside a longer character from matching.
    if (mb_len(cur) == 1 && static_cast<unsigned char>(*mb_ptr(cur)) == uc)
      return const_cast<char *>(mb_ptr(cur));
  }
  return nullptr;
}

size_t
mbslen(const char *s)
{
  if (MB_CUR_MAX == 1)
    return strlen(s);
  size_t count = 0;
  mbui_iterator_t it;
  for (mbui_init(it, s); mbui_avail(it); mbui_advance(it))
    count++;
  return count;
}

size_t
strnlen1(const char *s, size_t max)
{
  const void *nul = memchr(s, '\0', max);
  // The NUL is counted: "ab" gives 3 with max 6, but 2 with max 2.
  return nul ? static_cast<size_t>(static_cast<const char *>(nul) - s) + 1 : max;
}
