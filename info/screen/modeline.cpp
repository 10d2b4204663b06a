// The mode line under each text window.
#include "screen/modeline.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <wctype.h>

#include "i18n.h"
#include "mbiter.h"
#include "pathname.h"
#include "printable.h"
#include "screen/layout.h"
#include "screen/window.h"
#include "xalloc.h"

namespace {

// Names come from documents, so they get the same screen forms as node text.
std::string
printable_name(const char *name)
{
  std::string out;
  mbi_iterator_t iter;
  for (mbi_init(iter, name, strlen(name)); mbi_avail(iter); mbi_advance(iter)) {
    const mbchar_t &c = mbi_cur(iter);
    if (c.wc_valid && iswprint(static_cast<wint_t>(c.wc)) && !acts_on_terminal(c)) {
      out.append(c.ptr, c.bytes);
    } else if (c.bytes == 1 && (*c.ptr == '\n' || *c.ptr == '\r')) {
      // A line end in node text ends the row; inside the mode line it would
      // move the cursor, so it gets the caret form of other control bytes.
      out += '^';
      out += static_cast<char>(*c.ptr | 0x40);
    } else {
      int saved_latin = ISO_Latin_p;
      // Every byte of a character that does not print is escaped.
      if (c.bytes > 1)
        ISO_Latin_p = 0;
      size_t len;
      const char *form = printed_representation(c.ptr, c.bytes, out.size(), &len);
      ISO_Latin_p = saved_latin;
      out.append(form, len);
    }
  }
  return out;
}

std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string
format(const char *fmt, ...)
{
  va_list ap, copy;
  va_start(ap, fmt);
  va_copy(copy, ap);
  int n = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0)
    vsnprintf(&out[0], out.size() + 1, fmt, ap);
  va_end(ap);
  return out;
}

// Cuts TEXT after WIDTH columns at a character boundary, or pads it with '-'.
std::string
fit_to_width(const std::string &text, size_t width)
{
  std::string out;
  size_t columns = 0;
  mbi_iterator_t iter;
  for (mbi_init(iter, text.data(), text.size()); mbi_avail(iter); mbi_advance(iter)) {
    const mbchar_t &c = mbi_cur(iter);
    size_t w = static_cast<size_t>(mb_columns(c));
    if (columns + w > width)
      break;
    out.append(c.ptr, c.bytes);
    columns += w;
  }
  out.append(width - columns, '-');
  return out;
}

}  // namespace

void
window_make_modeline(WINDOW *window)
{
  if (window->flags & WINDOW_NO_MODELINE)
    return;
  NODE *node = window->node;

  std::string location;
  long lines = window_lines(window);
  long rest = lines - window->pagetop;
  if (window->pagetop == 0) {
    location = rest > window_rows(window) ? "Top" : "All";
  } else if (rest > window_rows(window)) {
    float fraction = static_cast<float>(window->pagetop) / static_cast<float>(lines);
    float percent = fraction * 100.0f;
    location = format("%2d%%", static_cast<int>(percent));
  } else {
    location = "Bot";
  }

  std::string nodename = printable_name(node && node->nodename ? node->nodename : "*no node*");
  const char *file = node && node->filename ? node->filename : nullptr;
  std::string filename = printable_name(file ? filename_non_directory(file) : "*no file*");
  const char *wrap = window->flags & WINDOW_NO_WRAP ? "$" : "-";

  std::string text;
  if (node && !node->parent && file && !*file) {
    text = format(_("-%s---Info: %s, %d lines --%s--"), wrap, nodename.c_str(),
                  static_cast<int>(lines), location.c_str());
  } else {
    const char *zz = node && (node->flags & NF_COMPRESSED) ? "zz" : "--";
    std::string shown =
        node && node->parent ? printable_name(filename_non_directory(node->parent)) : filename;
    text = format(_("-%s%s-Info: (%s)%s, %d lines --%s--"), wrap, zz, shown.c_str(),
                  nodename.c_str(), static_cast<int>(lines), location.c_str());
  }
  if (node && node->parent)
    text += format(_(" Subfile: %s"), filename.c_str());
  if (node && (node->flags & NF_TAGS_STALE))
    text += _("--*** Tags out of Date ***");

  std::string line = fit_to_width(text, window->width);
  // Multibyte names need more bytes than columns.
  window->modeline = static_cast<char *>(xrealloc(window->modeline, line.size() + 1));
  memcpy(window->modeline, line.c_str(), line.size() + 1);
}
