// The line breaker: screen forms of characters and where lines end.

#include "screen/layout.h"

#include <cctype>
#include <cstring>
#include <string>
#include <wctype.h>

#include "printable.h"
#include "store/markup.h"
#include "xalloc.h"

int ISO_Latin_p = 1;
int window_scroll_step = 1;

namespace {

char *the_rep;
size_t the_rep_size;

void
rep_put(size_t at, char c)
{
  while (at + 1 >= the_rep_size)
    the_rep = static_cast<char *>(x2realloc(the_rep, &the_rep_size));
  the_rep[at] = c;
}

}  // namespace

char *
printed_representation(const char *character, size_t len, size_t hpos, size_t *plen)
{
  if (!the_rep) {
    the_rep_size = 8;
    the_rep = static_cast<char *>(xmalloc(the_rep_size));
  }
  size_t n = 0;
  for (size_t i = 0; i < len; i++) {
    unsigned char b = static_cast<unsigned char>(character[i]);
    if (b == '\t') {
      size_t blanks = 8 - ((hpos + n) % 8);
      for (size_t k = 0; k < blanks; k++)
        rep_put(n++, ' ');
    } else if (b == '\n' || b == '\r') {
      rep_put(n++, static_cast<char>(b));
    } else if (b < 0x7f && iscntrl(b)) {
      // ESC too: only recognised colour sequences reach the terminal raw.
      rep_put(n++, '^');
      rep_put(n++, static_cast<char>(b | 0x40));
    } else if (b == 0x7f) {
      rep_put(n++, '^');
      rep_put(n++, '?');
    } else if (b > 127 && (!ISO_Latin_p || b <= 0x9f)) {
      // C1 control bytes would act on the terminal whatever "ISO-Latin" says.
      rep_put(n++, '\\');
      rep_put(n++, static_cast<char>('0' + (b >> 6)));
      rep_put(n++, static_cast<char>('0' + ((b >> 3) & 7)));
      rep_put(n++, static_cast<char>('0' + (b & 7)));
    } else {
      rep_put(n++, static_cast<char>(b));
    }
  }
  rep_put(n, '\0');
  *plen = n;
  return the_rep;
}

int
info_tag(mbi_iterator_t iter, int handle, size_t *plen)
{
  const char *p = mbi_cur_ptr(iter);
  size_t avail = static_cast<size_t>(iter.limit - p);
  if (avail < 3 || p[0] != '\0' || p[1] != '\b' || p[2] != '[')
    return 0;
  static const char closing[] = {'\0', '\b', ']'};
  const void *end = memmem(p + 3, avail - 3, closing, sizeof closing);
  if (!end)
    return 0;
  size_t text_len = static_cast<size_t>(static_cast<const char *>(end) - (p + 3));
  if (handle) {
    char *text = static_cast<char *>(xmalloc(text_len + 1));
    memcpy(text, p + 3, text_len);
    text[text_len] = '\0';
    handle_tag(text);
    free(text);
  }
  *plen = text_len + 6;
  return 1;
}

bool
window_shows_raw_escapes(const WINDOW *win)
{
  return raw_escapes_p && win != the_echo_area;
}

LayoutPiece
layout_piece(mbi_iterator_t &iter, size_t hpos, int do_tags, bool raw_escapes)
{
  const mbchar_t &c = mbi_cur(iter);
  LayoutPiece piece;
  piece.form = c.ptr;
  piece.form_len = c.bytes;
  piece.text_bytes = c.bytes;
  unsigned char first = static_cast<unsigned char>(*c.ptr);
  size_t seq;
  if (c.wc_valid && iswprint(static_cast<wint_t>(c.wc)) && !is_reordering_control(c.wc)) {
    // Wide characters are never split, so they move to the next line whole;
    // a combining mark takes no column, drawn with the character before it.
    piece.columns = static_cast<size_t>(mb_columns(c));
    piece.whole = true;
  } else if (c.bytes == 1 && (first == '\n' || first == '\r')) {
    piece.form_len = 0;
    piece.newline = piece.delimiter = true;
  } else if (c.bytes == 1 && first == '\033' && raw_escapes && ansi_escape(iter, &seq)) {
    piece.form_len = piece.text_bytes = seq;
    piece.columns = 0;
  } else if (c.bytes == 1 && first == '\0' && info_tag(iter, do_tags, &seq)) {
    piece.form_len = 0;
    piece.text_bytes = seq;
    piece.columns = 0;
    piece.tag = true;
  } else if (c.bytes == 1 || c.wc_valid || show_malformed_multibyte_p) {
    size_t len = c.bytes;
    // Valid characters U+0080 to U+009F are C1 controls and reordering
    // controls would turn the row around: every byte escaped.
    bool c1 = c.bytes > 1 && c.wc_valid && acts_on_terminal(c);
    int saved_latin = ISO_Latin_p;
    if (c1)
      ISO_Latin_p = 0;
    piece.form = printed_representation(c.ptr, c.bytes, hpos, &len);
    ISO_Latin_p = saved_latin;
    piece.form_len = len;
    piece.columns = len;
    piece.delimiter = c.bytes == 1 && first == '\t';
    piece.whole = piece.columns == 1;
  } else {
    // Hidden malformed bytes take no column; C1 controls among them would
    // act on the terminal, so they are left out.
    static std::string raw;
    raw.clear();
    for (size_t i = 0; i < c.bytes; i++) {
      unsigned char b = static_cast<unsigned char>(c.ptr[i]);
      if (b < 0x80 || b > 0x9f)
        raw += static_cast<char>(b);
    }
    piece.form = raw.data();
    piece.form_len = raw.size();
    piece.columns = 0;
  }
  return piece;
}

namespace {

void
skip_bytes(mbi_iterator_t &iter, size_t n)
{
  iter.cur.ptr += n;
  iter.next_done = false;
}

}  // namespace

size_t
process_node_text(WINDOW *win, char *start, int do_tags, line_callback fun, void *closure)
{
  const char *end = win->node->contents + win->node->nodelen;
  long width = static_cast<long>(win->width);
  long screen_rows = the_screen ? window_rows(the_screen) : -1;
  std::string line;
  line.reserve(win->width + 2);
  long pl_count = 0;
  // Columns of pl_count that a character too wide for the window takes
  // without being sent: the callback is told only of the columns the line
  // shows, so that the row drawn over another clears what that one showed.
  long unshown = 0;
  size_t in_index = 0, line_index = 0, logline_index = 0, passed = 0;
  bool no_wrap = win->flags & WINDOW_NO_WRAP;
  bool raw_escapes = window_shows_raw_escapes(win);

  mbi_iterator_t iter;
  mbi_init(iter, start, start <= end ? static_cast<size_t>(end - start) : 0);
  while (mbi_avail(iter)) {
    LayoutPiece piece = layout_piece(iter, static_cast<size_t>(pl_count), do_tags, raw_escapes);
    long replen = piece.newline ? (width - pl_count > 0 ? width - pl_count : 0)
                                : static_cast<long>(piece.columns);
    // A line that holds no column yet takes any character that is not a
    // delimiter, so that every line shows one and the walk moves on even in
    // a window too narrow for the character and a mark.
    bool first_on_line = pl_count == 0 && !piece.delimiter && piece.whole;
    if (piece.tag || pl_count + replen < width || (piece.columns == 0 && !piece.newline) ||
        first_on_line) {
      // A wide character in a window narrower than itself cannot be shown;
      // sent, it would make the terminal wrap.
      if (replen <= width)
        line.append(piece.form, piece.form_len);
      else
        unshown += replen;
      pl_count += replen;
      in_index += piece.text_bytes;
      skip_bytes(iter, piece.text_bytes);
      continue;
    }

    // The line ends before this character.
    const char *src_line = mbi_cur_ptr(iter) - in_index;
    std::string carry;
    long carry_cols = 0, carry_unshown = 0;
    size_t carry_bytes = 0;
    bool at_newline = piece.newline;
    if (piece.delimiter) {
      skip_bytes(iter, piece.text_bytes);
    } else {
      size_t used = 0;
      if (!piece.whole)
        while ((pl_count < width - 1 || pl_count == 0) && used < piece.form_len) {
          line += piece.form[used++];
          pl_count++;
        }
      if (!piece.whole || replen <= width)
        carry.assign(piece.form + used, piece.form_len - used);
      carry_cols = piece.whole ? replen : static_cast<long>(piece.form_len - used);
      carry_unshown = piece.whole && replen > width ? replen : 0;
      carry_bytes = piece.text_bytes;
      skip_bytes(iter, piece.text_bytes);
      // The mark needs a column of its own, which the narrowest windows lack.
      if (pl_count < width &&
          (screen_rows < 0 || static_cast<long>(win->first_row + line_index + 1) < screen_rows)) {
        line += no_wrap ? '$' : '\\';
        pl_count++;
      }
    }

    passed++;
    int stop = fun(closure, line_index, logline_index, src_line, line.data(), line.size(),
                   static_cast<size_t>(pl_count - unshown));
    line_index++;
    if (at_newline)
      logline_index++;
    line.clear();
    pl_count = 0;
    in_index = 0;
    if (stop)
      return passed;

    if (no_wrap && !at_newline) {
      // Cut: the rest of the logical line is not shown.
      while (mbi_avail(iter)) {
        bool lf = mbi_cur(iter).bytes == 1 && *mbi_cur_ptr(iter) == '\n';
        skip_bytes(iter, mbi_cur(iter).bytes);
        if (lf) {
          logline_index++;
          break;
        }
      }
      continue;
    }
    line = carry;
    pl_count = carry_cols;
    unshown = carry_unshown;
    in_index = carry_bytes;
  }

  if (pl_count > 0) {
    passed++;
    fun(closure, line_index, logline_index, mbi_cur_ptr(iter) - in_index, line.data(), line.size(),
        static_cast<size_t>(pl_count - unshown));
  }
  return passed;
}

size_t
text_columns(const char *text, size_t len, size_t hpos, bool raw_escapes)
{
  size_t columns = 0;
  mbi_iterator_t iter;
  mbi_init(iter, text, len);
  while (mbi_avail(iter)) {
    LayoutPiece piece = layout_piece(iter, hpos + columns, 0, raw_escapes);
    columns += piece.columns;
    skip_bytes(iter, piece.text_bytes);
  }
  return columns;
}

int
character_width(int character, int hpos)
{
  if (character > 127 && !ISO_Latin_p)
    return 3;
  if (character < 0x7f && iscntrl(character)) {
    if (character == '\t')
      return 8 - (hpos % 8);
    if (character == '\n' || character == '\r')
      return (the_screen ? static_cast<int>(the_screen->width) : 0) - hpos;
    return 2;
  }
  if (character == 0x7f)
    return 2;
  return 1;
}

int
string_width(const char *string, int hpos)
{
  int width = 0;
  for (const char *p = string; *p;) {
    if (raw_escapes_p && p[0] == '\033' && p[1] == '[' &&
        isdigit(static_cast<unsigned char>(p[2]))) {
      if (p[3] == 'm') {
        p += 4;
        continue;
      }
      if (isdigit(static_cast<unsigned char>(p[3])) && p[4] == 'm') {
        p += 5;
        continue;
      }
    }
    int w = character_width(static_cast<unsigned char>(*p), hpos);
    width += w;
    hpos += w;
    p++;
  }
  return width;
}
