/*
 * Escapes what a terminal would act on, in text given directly, formatted from arguments or
 * reported by getopt_long. Each of these goes through printable_text, which walks the bytes with
 * the mbi iterator and asks acts_on_terminal about each character. write_report adds no escaping,
 * so its callers pass text already in the form they want shown.
 */
#include "printable.h"

#include <cstdio>
#include <cstdlib>

#include "mbiter.h"
#include "xalloc.h"

namespace {

// Writes three digits whatever the value, so a digit that follows in the text can't be read as
// part of the escape: 0x9b becomes \233.
void
put_octal(std::string &out, unsigned char b)
{
  out += '\\';
  out += static_cast<char>('0' + (b >> 6));
  out += static_cast<char>('0' + ((b >> 3) & 7));
  out += static_cast<char>('0' + (b & 7));
}

bool
is_c1_byte(unsigned char b)
{
  return b >= 0x80 && b <= 0x9f;
}

}  // namespace

bool
is_reordering_control(wchar_t wc)
{
  return (wc >= 0x202a && wc <= 0x202e) || (wc >= 0x2066 && wc <= 0x2069);
}

// Plain ASCII is judged by its byte and a decoded character by its wide value. The bytes are
// searched for C1 values only when decoding failed, since a valid multibyte character may contain
// such bytes harmlessly.
bool
acts_on_terminal(const mbchar_t &c)
{
  unsigned char first = static_cast<unsigned char>(*c.ptr);
  if (c.bytes == 1 && first < 0x80)
    return first < 0x20 || first == 0x7f;
  if (c.wc_valid)
    return (c.wc >= 0x80 && c.wc <= 0x9f) || is_reordering_control(c.wc);
  for (size_t i = 0; i < c.bytes; i++)
    if (is_c1_byte(static_cast<unsigned char>(c.ptr[i])))
      return true;
  return false;
}

std::string
printable_text(std::string_view text, bool one_line)
{
  std::string out;
  out.reserve(text.size());
  mbi_iterator_t iter;
  for (mbi_init(iter, text.data(), text.size()); mbi_avail(iter); mbi_advance(iter)) {
    const mbchar_t &c = mbi_cur(iter);
    unsigned char first = static_cast<unsigned char>(*c.ptr);
    if (!acts_on_terminal(c) || (!one_line && c.bytes == 1 && (first == '\t' || first == '\n'))) {
      out.append(c.ptr, c.bytes);
    } else if (c.bytes == 1 && first < 0x80) {
      out += '^';
      // Setting bit 0x40 gives the caret letter: 0x1b becomes 0x5b, shown as ^[. DEL already has
      // that bit, hence its own case.
      out += first == 0x7f ? '?' : static_cast<char>(first | 0x40);
    } else if (c.wc_valid) {
      for (size_t i = 0; i < c.bytes; i++)
        put_octal(out, static_cast<unsigned char>(c.ptr[i]));
    } else {
      // Of bytes that decode to nothing, only the C1 ones would act.
      for (size_t i = 0; i < c.bytes; i++) {
        unsigned char b = static_cast<unsigned char>(c.ptr[i]);
        if (is_c1_byte(b))
          put_octal(out, b);
        else
          out += static_cast<char>(b);
      }
    }
  }
  return out;
}

std::string
printable_vformat(const char *format, va_list args)
{
  va_list copy;
  // Formatting uses up a va_list, so each pass works on its own copy and args stays fresh for the
  // second.
  va_copy(copy, args);
  char first[512];
  int len = vsnprintf(first, sizeof first, format, copy);
  va_end(copy);
  if (len < 0)
    return std::string();
  // The length leaves out the NUL: 511 still fits the 512 bytes, while 512 would have been cut
  // short and is formatted again.
  if (static_cast<size_t>(len) < sizeof first)
    return printable_text(std::string_view(first, len));
  std::string text(len + 1, '\0');
  va_copy(copy, args);
  vsnprintf(&text[0], text.size(), format, copy);
  va_end(copy);
  // Drops the extra byte that vsnprintf needed for its NUL, which would otherwise be part of the
  // text.
  text.resize(len);
  return printable_text(text);
}

std::string
printable_format(const char *format, ...)
{
  va_list args;
  va_start(args, format);
  std::string text = printable_vformat(format, args);
  va_end(args);
  return text;
}

void
write_report(std::string_view text)
{
  std::string line = program_name;
  line += ": ";
  line += text;
  line += '\n';
  fwrite(line.data(), 1, line.size(), stderr);
  fflush(stderr);
}

int
printable_getopt_long(int argc, char *const *argv, const char *short_options,
                      const struct option *long_options, int *long_index)
{
  char *said = nullptr;
  size_t said_size = 0;
  FILE *capture = open_memstream(&said, &said_size);
  if (!capture)
    return getopt_long(argc, argv, short_options, long_options, long_index);
  // getopt_long writes its reports on whatever stderr names at the time.
  FILE *real_stderr = stderr;
  // Redirects the stream for the whole process, so nothing but getopt_long may run before it is
  // put back.
  stderr = capture;
  int c = getopt_long(argc, argv, short_options, long_options, long_index);
  stderr = real_stderr;
  // Closing the stream brings said and said_size up to date, so it must come before they are read;
  // the buffer outlives it and is freed here.
  fclose(capture);
  std::string text = printable_text(std::string_view(said, said_size));
  free(said);
  fwrite(text.data(), 1, text.size(), stderr);
  return c;
}
