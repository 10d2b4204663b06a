/*
 * Gathers raw bytes, fills and formatted text in one heap block that grows on demand. Appends
 * write at base + off and then advance off, so the pieces lie end to end. Growth may move the
 * block, so a pointer into it may not outlast the next append.
 */
#include "store/text-buffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xalloc.h"

void
text_buffer_init(struct text_buffer *buf)
{
  buf->base = nullptr;
  buf->size = 0;
  buf->off = 0;
}

void
text_buffer_free(struct text_buffer *buf)
{
  free(buf->base);
}

size_t
text_buffer_vprintf(struct text_buffer *buf, const char *format, va_list ap)
{
  if (!buf->base) {
    if (buf->size == 0)
      buf->size = 512;
    buf->base = static_cast<char *>(xmalloc(buf->size));
  }
  for (;;) {
    va_list copy;
    // A pass of the loop needs its own copy, because vsnprintf consumes the list it is given.
    va_copy(copy, ap);
    size_t room = buf->size - buf->off;
    int n = vsnprintf(buf->base + buf->off, room, format, copy);
    va_end(copy);
    // The text and its NUL must both fit; off + n below size says so.
    if (n >= 0 && buf->off + static_cast<size_t>(n) < buf->size) {
      buf->off += n;
      return n;
    }
    if (buf->size > static_cast<size_t>(-1) / 2)
      xalloc_die();
    // With size 512 and off 500, a 12-byte text needs 513 bytes with its NUL, so the block doubles
    // and the text is formatted again.
    buf->size *= 2;
    buf->base = static_cast<char *>(xrealloc(buf->base, buf->size));
  }
}

size_t
text_buffer_printf(struct text_buffer *buf, const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  size_t n = text_buffer_vprintf(buf, format, ap);
  va_end(ap);
  return n;
}

void
text_buffer_alloc(struct text_buffer *buf, size_t len)
{
  // Tested by subtraction, since off + len could wrap round to a small number.
  if (len > static_cast<size_t>(-1) - buf->off)
    xalloc_die();
  if (buf->size >= buf->off + len)
    return;
  buf->size = buf->off + len;
  if (buf->size < 512)
    buf->size = 512;
  buf->base = static_cast<char *>(xrealloc(buf->base, buf->size));
}

size_t
text_buffer_add_string(struct text_buffer *buf, const char *str, size_t len)
{
  text_buffer_alloc(buf, len);
  // A zero-length append to a new buffer leaves base null, which memcpy must not be given.
  if (len)
    memcpy(buf->base + buf->off, str, len);
  buf->off += len;
  return len;
}

size_t
text_buffer_fill(struct text_buffer *buf, int c, size_t len)
{
  text_buffer_alloc(buf, len);
  if (len)
    memset(buf->base + buf->off, c, len);
  buf->off += len;
  return len;
}

void
text_buffer_add_char(struct text_buffer *buf, int c)
{
  text_buffer_alloc(buf, 1);
  buf->base[buf->off++] = static_cast<char>(c);
}
