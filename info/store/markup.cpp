// In-text markup tags and the one handler, "image".
#include "store/markup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "mbiter.h"
#include "store/infopath.h"
#include "store/regexp.h"
#include "store/text-buffer.h"
#include "xalloc.h"

static int tag_image(char *text, struct text_buffer *outbuf);

static const struct tag_handler tagtab[] = {
    {"image", 5, tag_image},
    {nullptr, 0, nullptr},
};

namespace {

// One expanded tag: where it stood in the text and where its output went.
struct expansion {
  long orig_start, orig_end;
  long out_start, out_end;
};

// The expansions of one read of a file, and the length of its text before.
struct file_expansions {
  size_t orig_len;
  std::vector<expansion> done;
};

// The expansions of the last read of each file, by the path it was read
// from, so that positions counted before expansion can be moved.
std::map<std::string, file_expansions> expansions_by_path;

void
expand(char **pbuf, size_t *pbuflen, std::vector<expansion> *done)
{
  char *text = *pbuf;
  size_t len = *pbuflen;
  text_buffer out;
  text_buffer_init(&out);
  size_t copied = 0;  // text before this offset is in the output already
  bool expanded = false;

  size_t i = 0;
  while (i < len) {
    const char *nul = static_cast<const char *>(memchr(text + i, '\0', len - i));
    if (!nul)
      break;
    i = nul - text;
    size_t next = i + 1;
    if (i + 2 < len && text[i + 1] == '\b' && text[i + 2] == '[') {
      size_t body = i + 3;
      const char *close = static_cast<const char *>(memchr(text + body, '\0', len - body));
      size_t j = close ? close - text : len;
      if (close && j + 2 < len && text[j + 1] == '\b' && text[j + 2] == ']') {
        size_t namelen = 0;
        while (body + namelen < j && text[body + namelen] != ' ' && text[body + namelen] != '\t')
          namelen++;
        const struct tag_handler *h = find_tag_handler(text + body, namelen);
        if (h) {
          size_t before = out.off;
          text_buffer_add_string(&out, text + copied, i - copied);
          size_t out_start = out.off;
          size_t attrs = body + namelen;
          while (attrs < j && (text[attrs] == ' ' || text[attrs] == '\t'))
            attrs++;
          if (h->handler(text + attrs, &out) == 0) {
            if (done)
              done->push_back({static_cast<long>(i), static_cast<long>(j + 3),
                               static_cast<long>(out_start), static_cast<long>(out.off)});
            copied = j + 3;
            next = j + 3;
            expanded = true;
          } else {
            out.off = before;
          }
        }
      }
    }
    i = next;
  }

  if (!expanded) {
    text_buffer_free(&out);
    return;
  }
  text_buffer_add_string(&out, text + copied, len - copied);
  text_buffer_add_char(&out, '\0');
  regexp_forget_text(text);
  free(text);
  *pbuf = out.base;
  *pbuflen = out.off - 1;
}

}  // namespace

void
tags_expand(char **pbuf, size_t *pbuflen)
{
  expand(pbuf, pbuflen, nullptr);
}

void
tags_expand_file(const char *pathname, char **pbuf, size_t *pbuflen)
{
  file_expansions record = {*pbuflen, {}};
  expand(pbuf, pbuflen, &record.done);
  if (record.done.empty())
    expansions_by_path.erase(pathname);
  else
    expansions_by_path[pathname] = std::move(record);
}

namespace {

// The expansions of the file at pathname, or null when none was made.
const file_expansions *
expansions_of(const char *pathname)
{
  auto it = expansions_by_path.find(pathname);
  if (it == expansions_by_path.end()) {
    // A subfile is listed without the suffix its file was found with; the
    // name cache holds the path that was read for it.
    const char *read = lookup_info_filename(pathname);
    if (read)
      it = expansions_by_path.find(read);
    if (it == expansions_by_path.end())
      return nullptr;
  }
  return &it->second;
}

}  // namespace

bool
tags_expanded_in_file(const char *pathname)
{
  return expansions_of(pathname) != nullptr;
}

long
tags_expanded_offset(const char *pathname, long offset)
{
  const file_expansions *found = expansions_of(pathname);
  if (!found)
    return offset;
  // A position past the text it was counted in points nowhere.
  if (offset < 0 || static_cast<size_t>(offset) > found->orig_len)
    return -1;
  const std::vector<expansion> &v = found->done;
  auto after = std::upper_bound(v.begin(), v.end(), offset,
                                [](long off, const expansion &e) { return off < e.orig_start; });
  if (after == v.begin())
    return offset;
  const expansion &e = *(after - 1);
  if (offset < e.orig_end)
    return e.out_start;
  return offset - e.orig_end + e.out_end;
}

const struct tag_handler *
find_tag_handler(const char *tag, size_t taglen)
{
  for (const struct tag_handler *h = tagtab; h->name; h++)
    if (h->len <= taglen && strncmp(h->name, tag, h->len) == 0)
      return h;
  return nullptr;
}

void
handle_tag(char *)
{}

namespace {

struct info_tag {
  info_tag *next;
  char *kw;
  char *val;
};

// The key ends at the '=' that started the value; the value ends at a
// further unquoted '=' when there was one.
info_tag *
tag_found_keyword(const std::string &key, const std::string &value, size_t value_end)
{
  auto *tag = static_cast<info_tag *>(xmalloc(sizeof(info_tag)));
  tag->next = nullptr;
  tag->kw = xstrdup(key.c_str());
  tag->val = xstrdup(value.substr(0, value_end).c_str());
  return tag;
}

bool
is_blank(const mbchar_t &c)
{
  return c.wc_valid && iswspace(static_cast<wint_t>(c.wc));
}

}  // namespace

static int
tag_image(char *text, struct text_buffer *outbuf)
{
  enum {
    KEY,
    VALUE,
    QUOTED,
    BETWEEN
  } state = KEY;
  std::string key, value;
  size_t value_end = std::string::npos;
  info_tag *head = nullptr;
  // After an '=' the next character is looked at before anything else.
  bool after_equals = false;

  auto record = [&]() {
    info_tag *tag = tag_found_keyword(key, value, value_end);
    tag->next = head;
    head = tag;
    key.clear();
    value.clear();
    value_end = std::string::npos;
    state = BETWEEN;
  };

  mbi_iterator_t it;
  for (mbi_init(it, text, strlen(text)); mbi_avail(it); mbi_advance(it)) {
    const mbchar_t &c = mbi_cur(it);
    std::string bytes(c.ptr, c.bytes);
    if (after_equals) {
      after_equals = false;
      if (mb_iseq(c, '"'))
        state = QUOTED;
      else
        value += bytes;
      continue;
    }
    switch (state) {
    case BETWEEN:
      if (is_blank(c))
        break;
      state = KEY;
      // fall through
    case KEY:
      if (mb_iseq(c, '=')) {
        state = VALUE;
        after_equals = true;
      } else {
        key += bytes;
      }
      break;
    case VALUE:
      if (is_blank(c)) {
        record();
      } else if (mb_iseq(c, '"')) {
        state = QUOTED;
      } else if (mb_iseq(c, '=')) {
        if (value_end == std::string::npos)
          value_end = value.size();
        after_equals = true;
      } else {
        value += bytes;
      }
      break;
    case QUOTED:
      if (mb_iseq(c, '\\')) {
        mbi_advance(it);
        if (!mbi_avail(it))
          goto done;
        value += std::string(mbi_cur(it).ptr, mbi_cur(it).bytes);
      } else if (mb_iseq(c, '"')) {
        record();
      } else {
        value += bytes;
      }
      break;
    }
  }
done:
  const char *chosen = nullptr;
  for (const char *want : {"text", "alt"}) {
    for (info_tag *t = head; t && !chosen; t = t->next)
      if (strcmp(t->kw, want) == 0)
        chosen = t->val;
    if (chosen)
      break;
  }
  if (chosen)
    text_buffer_add_string(outbuf, chosen, strlen(chosen));
  while (head) {
    info_tag *next = head->next;
    free(head->kw);
    free(head->val);
    free(head);
    head = next;
  }
  return 0;
}
