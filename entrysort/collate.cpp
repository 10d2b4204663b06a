#include "collate.h"

#include <climits>
#include <cstring>

#include "parse.h"

int char_order[256];

// Each byte's weight renumbered densely from 1 (the end of a field is 0),
// which fits the 229 distinct weights into one byte.
static unsigned char weight_rank[256];

static void
init_weight_rank()
{
  bool used[1024] = {};
  for (int i = 1; i < 256; i++)
    used[char_order[i]] = true;
  int rank_of[1024];
  int rank = 0;
  for (int w = 1; w < 1024; w++)
    if (used[w])
      rank_of[w] = ++rank;
  weight_rank[0] = 0;
  for (int i = 1; i < 256; i++)
    weight_rank[i] = static_cast<unsigned char>(rank_of[char_order[i]]);
}

void
init_char_order()
{
  char_order[0] = 0;
  for (int i = 1; i < 256; i++)
    char_order[i] = i;
  for (int i = '0'; i <= '9'; i++)
    char_order[i] += 512;
  for (int i = 'a'; i <= 'z'; i++) {
    char_order[i] = 512 + i;
    char_order[i - 'a' + 'A'] = 512 + i;
  }
  init_weight_rank();
}

static int
compare_numbers(long a, long b)
{
  return a > b ? 1 : a < b ? -1 : 0;
}

// Two numbers of fields, where LONG_MAX stands for any number too long for
// a long: two of those compare as digit strings, the longer one larger.
static int
compare_values(long v1, long v2, const char *start1, long length1, const char *start2, long length2)
{
  if (v1 != LONG_MAX || v2 != LONG_MAX)
    return compare_numbers(v1, v2);
  long n1, n2;
  const char *d1 = find_digits(start1, length1, &n1);
  const char *d2 = find_digits(start2, length2, &n2);
  if (n1 != n2)
    return n1 < n2 ? -1 : 1;
  int result = memcmp(d1, d2, n1);
  return (result > 0) - (result < 0);
}

int
compare_field(const keyfield *kf, const char *start1, long length1, long pos1, const char *start2,
              long length2, long pos2)
{
  int result;

  if (kf->positional) {
    result = compare_numbers(pos1, pos2);
  } else if (kf->numeric) {
    result = compare_values(find_value(start1, length1), find_value(start2, length2), start1,
                            length1, start2, length2);
  } else {
    const unsigned char *s1 = reinterpret_cast<const unsigned char *>(start1);
    const unsigned char *s2 = reinterpret_cast<const unsigned char *>(start2);
    long common = length1 < length2 ? length1 : length2;
    // Equal bytes weigh the same, so only differing bytes are weighed; the
    // first byte difference is kept for fields of equal weights, where the
    // lower-case letter sorts first.
    int first_difference = 0;
    result = 0;
    long i = 0;
    for (; i < common; i++) {
      if (s1[i] == s2[i])
        continue;
      int w1 = char_order[s1[i]], w2 = char_order[s2[i]];
      if (w1 != w2) {
        result = w1 - w2;
        break;
      }
      if (!first_difference)
        first_difference = s2[i] - s1[i];
    }
    if (result == 0 && length1 != length2)
      // The shorter field has ended, and the end weighs 0.
      result = length1 < length2 ? -char_order[s2[i]] : char_order[s1[i]];
    if (result == 0)
      result = first_difference;
  }
  return kf->reverse ? -result : result;
}

int
compare_general(const char *line1, const char *line2, long pos1, long pos2, int nfields)
{
  for (int i = 0; i < nfields; i++) {
    long length1, length2;
    const char *start1 = find_field(&keyfields[i], line1, &length1);
    const char *start2 = find_field(&keyfields[i], line2, &length2);
    int result = compare_field(&keyfields[i], start1, length1, pos1, start2, length2, pos2);
    if (result)
      return result;
  }
  return 0;
}

int
compare_full(const char *line1, const char *line2)
{
  return compare_general(line1, line2, line1 - text_base, line2 - text_base, num_keyfields);
}

// Where field KF of a prepared line begins: a braced field after the
// first group is found from the key's closing brace without rescanning.
static const char *
find_field_prepared(const keyfield *kf, const lineinfo *li, long *length)
{
  const keyfield *key = &keyfields[0];
  if (kf->braced && kf->startwords >= 1 && kf->endwords < 0 && key->braced && !key->numeric &&
      key->startwords == 0 && key->startchars == 0 && key->endwords < 0 &&
      li->key.text[li->keylen] == '}') {
    const char *start = find_braced_pos(li->key.text + li->keylen + 1, kf->startwords - 1,
                                        kf->startchars, kf->ignore_blanks);
    *length = find_braced_end(start) - start;
    return start;
  }
  return find_field(kf, li->text, length);
}

// The key's first eight bytes are summed up when the key has plain
// collation, and the second field's number when it is a plain number.
static bool
key_has_prefix()
{
  return !keyfields[0].numeric && !keyfields[0].positional && !keyfields[0].reverse;
}

static bool
second_has_value()
{
  return num_keyfields > 1 && keyfields[1].numeric && !keyfields[1].positional &&
         !keyfields[1].reverse;
}

void
prepare_line(lineinfo *li, char *line)
{
  li->text = line;
  long keylen;
  const char *key = find_field(&keyfields[0], line, &keylen);
  li->keylen = static_cast<int>(keylen);
  if (keyfields[0].numeric)
    li->key.number = find_value(key, keylen);
  else
    li->key.text = key;
  li->prefix = 0;
  li->keycase = 0;
  for (int i = 0; i < 8; i++) {
    li->prefix <<= 8;
    li->keycase <<= 1;
    if (i < keylen) {
      unsigned char c = static_cast<unsigned char>(key[i]);
      li->prefix |= weight_rank[c];
      li->keycase |= c >= 'A' && c <= 'Z';
    }
  }
  li->value1 = 0;
  if (second_has_value()) {
    long length;
    const char *start = find_field_prepared(&keyfields[1], li, &length);
    li->value1 = find_value(start, length);
  }
}

// The key's order from the prepared summaries; 2 when the text must tell.
static int
compare_prefixes(const lineinfo *li1, const lineinfo *li2)
{
  if (li1->prefix != li2->prefix)
    return li1->prefix < li2->prefix ? -1 : 1;
  if (li1->keylen > 8 || li2->keylen > 8)
    return 2;
  // Equal weights throughout: the first upper-case letter sorts last.
  if (li1->keycase != li2->keycase)
    return li1->keycase < li2->keycase ? -1 : 1;
  return 0;
}

int
compare_prepared(const lineinfo *li1, const lineinfo *li2)
{
  long pos1 = li1->text - text_base, pos2 = li2->text - text_base;
  int result = 2;

  if (keyfields[0].numeric)
    result = compare_numbers(li1->key.number, li2->key.number);
  else if (key_has_prefix())
    result = compare_prefixes(li1, li2);
  if (result == 2)
    result = compare_field(&keyfields[0], li1->key.text, li1->keylen, pos1, li2->key.text,
                           li2->keylen, pos2);
  else if (keyfields[0].reverse)
    result = -result;
  for (int i = 1; result == 0 && i < num_keyfields; i++) {
    if (i == 1 && second_has_value() && (li1->value1 != LONG_MAX || li2->value1 != LONG_MAX)) {
      result = compare_numbers(li1->value1, li2->value1);
      continue;
    }
    long length1, length2;
    const char *start1 = find_field_prepared(&keyfields[i], li1, &length1);
    const char *start2 = find_field_prepared(&keyfields[i], li2, &length2);
    result = compare_field(&keyfields[i], start1, length1, pos1, start2, length2, pos2);
  }
  return result;
}
