// Text gathered in pieces, raw or formatted, into one growing buffer.
#ifndef SCRIVEL_INFO_STORE_TEXT_BUFFER_H
#define SCRIVEL_INFO_STORE_TEXT_BUFFER_H

#include <cstdarg>
#include <cstddef>

// A growable byte buffer; only a formatted append leaves a NUL after the text.
struct text_buffer {
  char *base;   // NULL until the first append; owned by the holder
  size_t size;  // bytes allocated; may be preset before the first printf
  size_t off;   // bytes used
};

void text_buffer_init(struct text_buffer *buf);
void text_buffer_free(struct text_buffer *buf);
size_t text_buffer_vprintf(struct text_buffer *buf, const char *format, va_list ap);
size_t text_buffer_printf(struct text_buffer *buf, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void text_buffer_alloc(struct text_buffer *buf, size_t len);
size_t text_buffer_add_string(struct text_buffer *buf, const char *str, size_t len);
size_t text_buffer_fill(struct text_buffer *buf, int c, size_t len);
void text_buffer_add_char(struct text_buffer *buf, int c);

#endif
