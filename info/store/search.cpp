

#include "store/search.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "xalloc.h"

SEARCH_BINDING *
make_binding(char *buffer, long start, long end)
{
  auto *b = static_cast<SEARCH_BINDING *>(xmalloc(sizeof(SEARCH_BINDING)));
  b->buffer = buffer;
  b->start = start;
  b->end = end;
  b->flags = 0;
  return b;
}

SEARCH_BINDING *
copy_binding(SEARCH_BINDING *binding)
{
  SEARCH_BINDING *b = make_binding(binding->buffer, binding->start, binding->end);
  b->flags = binding->flags;
  return b;
}

// The pattern with the case of every letter swapped; bytes are classified
// as unsigned values so that high bytes never index a table negatively.
static std::string
swapped_case(const std::string &pattern)
{
  std::string alt = pattern;
  for (char &c : alt) {
    unsigned char u = static_cast<unsigned char>(c);
    if (islower(u))
      c = static_cast<char>(toupper(u));
    else if (isupper(u))
      c = static_cast<char>(tolower(u));
  }
  return alt;
}

namespace {

// The byte with its letter case swapped, classified as an unsigned value.
char
other_case(char c)
{
  unsigned char u = static_cast<unsigned char>(c);
  if (islower(u))
    return static_cast<char>(toupper(u));
  if (isupper(u))
    return static_cast<char>(tolower(u));
  return c;
}

// The first of FIRST and ALT at or after POS and before END, or END; the
// next place of each is kept, so that a whole search stays linear.
struct first_byte_finder {
  const char *text;
  long end;
  char first, alt;
  long next_first = -1, next_alt = -1;
  long find(long pos, char byte, long *cached)
  {
    if (*cached < pos) {
      const void *at = memchr(text + pos, byte, end - pos);
      *cached = at ? static_cast<const char *>(at) - text : end;
    }
    return *cached;
  }
  long next(long pos)
  {
    if (pos >= end)
      return end;
    long a = find(pos, first, &next_first);
    if (alt == first)
      return a;
    long b = find(pos, alt, &next_alt);
    return a < b ? a : b;
  }
};

}  // namespace

search_result
search_forward(const char *string, SEARCH_BINDING *binding, long *poff)
{
  long len = static_cast<long>(strlen(string));
  bool fold = binding->flags & SB_FOLD_CASE;
  const char *text = binding->buffer;
  if (len == 0) {
    if (binding->start > binding->end)
      return search_not_found;
    *poff = binding->start;
    return search_success;
  }
  // Candidates are found by their first byte, in either case when folding;
  // nothing is allocated, since every node lookup searches a few times.
  long last = binding->end - len + 1;
  first_byte_finder finder{text, last, string[0], fold ? other_case(string[0]) : string[0]};
  for (long pos = finder.next(binding->start); pos < last; pos = finder.next(pos + 1)) {
    long i = 1;
    while (i < len &&
           (text[pos + i] == string[i] || (fold && text[pos + i] == other_case(string[i]))))
      i++;
    if (i == len) {
      *poff = (binding->flags & SB_FAR_END) ? pos + len : pos;
      return search_success;
    }
  }
  return search_not_found;
}

search_result
search_backward(const char *string, SEARCH_BINDING *binding, long *poff)
{
  std::string reversed(string);
  std::string(reversed.rbegin(), reversed.rend()).swap(reversed);
  long len = static_cast<long>(reversed.size());
  bool fold = binding->flags & SB_FOLD_CASE;
  std::string alt = fold ? swapped_case(reversed) : reversed;
  const char *text = binding->buffer;

  if (len == 0) {
    *poff = binding->start;
    return search_success;
  }
  // Each candidate is the position of the match's last byte, found by that
  // byte as in the forward search.
  char final_byte = reversed[0], final_alt = alt[0];
  bool one_final = !fold || final_byte == final_alt;
  long lowest = binding->end + len - 1;
  for (long last = binding->start - 1; last >= lowest; last--) {
    if (one_final) {
      const void *at = memrchr(text + lowest, final_byte, last - lowest + 1);
      if (!at)
        break;
      last = static_cast<const char *>(at) - text;
    } else {
      while (last >= lowest && text[last] != final_byte && text[last] != final_alt)
        last--;
      if (last < lowest)
        break;
    }
    long i = 0;
    while (i < len && (text[last - i] == reversed[i] || (fold && text[last - i] == alt[i])))
      i++;
    if (i == len) {
      *poff = (binding->flags & SB_FAR_END) ? last - len + 1 : last + 1;
      return search_success;
    }
  }
  return search_not_found;
}

search_result
search(const char *string, SEARCH_BINDING *binding, long *poff)
{
  if (binding->start > binding->end)
    return search_backward(string, binding, poff);
  return search_forward(string, binding, poff);
}

int
string_in_line(const char *string, const char *text)
{
  long linelen = 0;
  while (text[linelen] && text[linelen] != '\n')
    linelen++;
  if (linelen == 0)
    return -1;
  SEARCH_BINDING line = {const_cast<char *>(text), 0, linelen, SB_FOLD_CASE | SB_FAR_END};
  long off;
  if (search_forward(string, &line, &off) != search_success)
    return -1;
  return static_cast<int>(off);
}

int
looking_at(const char *string, SEARCH_BINDING *binding)
{
  if (binding->start <= binding->end) {
    // Only the candidate at the start can give its offset, so only it is tried.
    long len = static_cast<long>(strlen(string));
    if (len > binding->end - binding->start)
      return 0;
    SEARCH_BINDING here = *binding;
    here.end = binding->start + len;
    long off;
    return search_forward(string, &here, &off) == search_success && off == binding->start;
  }
  long off;
  return search(string, binding, &off) == search_success && off == binding->start;
}
