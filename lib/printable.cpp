#include "printable.h"

#include <cwctype>

#include "mbiter.h"

namespace {

void
put_octal(std::string &out, unsigned char b)
{
  out += '\\';
  out += static_cast<char>('0' + (b >> 6));
  out += static_cast<char>('0' + ((b >> 3) & 7));
  out += static_cast<char>('0' + (b & 7));
}

}  // namespace

std::string
printable_text(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  mbi_iterator_t iter;
  for (mbi_init(iter, text.data(), text.size()); mbi_avail(iter); mbi_advance(iter)) {
    const mbchar_t &c = mbi_cur(iter);
    unsigned char first = static_cast<unsigned char>(*c.ptr);
    if (c.bytes == 1 && first < 0x80) {
      if (first == '\t' || first == '\n' || (first >= 0x20 && first < 0x7f)) {
        out += static_cast<char>(first);
      } else {
        out += '^';
        out += first == 0x7f ? '?' : static_cast<char>(first | 0x40);
      }
    } else if (c.wc_valid && iswprint(static_cast<wint_t>(c.wc)) &&
               !(c.wc >= 0x80 && c.wc <= 0x9f)) {
      out.append(c.ptr, c.bytes);
    } else {
      for (size_t i = 0; i < c.bytes; i++)
        put_octal(out, static_cast<unsigned char>(c.ptr[i]));
    }
  }
  return out;
}
