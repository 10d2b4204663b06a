#include "store/regexp.h"

#include <algorithm>
#include <regex.h>
#include <string>
#include <utility>
#include <vector>

#include "i18n.h"
#include "store/diag.h"
#include "store/search.h"

namespace {

// The compiled pattern and the matches of the last text searched, kept for
// the whole run so that repeated searches in one node cost a look-up.
struct regexp_state {
  bool compiled = false;
  std::string previous_regexp;
  int was_insensitive = 0;
  regex_t preg;
  // The list is valid for exactly this text and range; the bytes are kept
  // too, so that a text released and replaced at the same address is
  // never taken for the one searched before.
  const char *previous_content = nullptr;
  long previous_lo = 0;
  long previous_hi = 0;
  std::string previous_bytes;
  std::vector<std::pair<long, long>> matches;
};

regexp_state state;

// "\n" and "\t" stand for a newline and a tab; every other escape stays.
std::string
convert_escapes(const char *regexp)
{
  std::string out;
  for (const char *p = regexp; *p; p++) {
    if (*p == '\\' && p[1] == 'n') {
      out += '\n';
      p++;
    } else if (*p == '\\' && p[1] == 't') {
      out += '\t';
      p++;
    } else if (*p == '\\' && p[1]) {
      out += p[0];
      out += p[1];
      p++;
    } else {
      out += *p;
    }
  }
  return out;
}

bool
compile(const char *regexp, int fold)
{
  state.previous_content = nullptr;
  state.matches.clear();
  if (state.compiled) {
    regfree(&state.preg);
    state.compiled = false;
  }
  state.was_insensitive = fold;
  std::string pattern = convert_escapes(regexp);
  int cflags = REG_EXTENDED | REG_NEWLINE | (fold ? REG_ICASE : 0);
  int err = regcomp(&state.preg, pattern.c_str(), cflags);
  if (err) {
    size_t len = regerror(err, &state.preg, nullptr, 0);
    std::string text(len, '\0');
    regerror(err, &state.preg, &text[0], len);
    text.resize(len ? len - 1 : 0);
    regfree(&state.preg);
    info_error(_("regexp error: %s"), text.c_str());
    return false;
  }
  state.compiled = true;
  state.previous_regexp = regexp;
  return true;
}

// Where the bytes a list depends on begin: one before the range, when
// there is one, since it decides whether a line starts at the range; they
// run to the byte at the range's end, which decides whether a line ends.
long
bytes_from(long lo)
{
  return lo > 0 ? lo - 1 : lo;
}

// A line ends before a newline, the end of the text, or the separator
// byte that ends a node; the end of a range anywhere else is mid-line.
bool
line_ends_at(const char *text, long at)
{
  char c = text[at];
  return c == '\n' || c == '\0' || c == '\x1f' || c == '\f';
}

// Every match in [lo, hi]; embedded NULs do not end the text, "^" matches
// only where a line really starts and "$" only where one really ends.
void
gather(const char *text, long lo, long hi)
{
  state.previous_content = text;
  state.previous_lo = lo;
  state.previous_hi = hi;
  state.previous_bytes.assign(text + bytes_from(lo), hi + 1 - bytes_from(lo));
  state.matches.clear();
  long pos = lo;
  while (pos <= hi) {
    regmatch_t m[1];
    m[0].rm_so = pos;
    m[0].rm_eo = hi;
    int eflags = REG_STARTEND;
    if (pos > 0 && text[pos - 1] != '\n')
      eflags |= REG_NOTBOL;
    if (!line_ends_at(text, hi))
      eflags |= REG_NOTEOL;
    if (regexec(&state.preg, text, 1, m, eflags) != 0)
      break;
    if (m[0].rm_eo == pos) {
      pos++;
      continue;
    }
    state.matches.emplace_back(m[0].rm_so, m[0].rm_eo);
    pos = m[0].rm_eo;
  }
}

}  // namespace

void
regexp_forget_text(const char *text)
{
  if (!text || text == state.previous_content) {
    state.previous_content = nullptr;
    state.previous_bytes.clear();
    state.matches.clear();
  }
}

search_result
regexp_search(const char *regexp, SEARCH_BINDING *binding, long *poff, SEARCH_BINDING *match)
{
  int fold = binding->flags & SB_FOLD_CASE;
  if (!state.compiled || fold != state.was_insensitive || state.previous_regexp != regexp) {
    if (!compile(regexp, fold))
      return search_failure;
  }

  long lo = std::min(binding->start, binding->end);
  long hi = std::max(binding->start, binding->end);
  if (binding->buffer != state.previous_content || lo != state.previous_lo ||
      hi != state.previous_hi ||
      state.previous_bytes.compare(0, std::string::npos, binding->buffer + bytes_from(lo),
                                   hi + 1 - bytes_from(lo)) != 0)
    gather(binding->buffer, lo, hi);

  const std::pair<long, long> *chosen = nullptr;
  if (binding->start > binding->end) {
    for (const auto &m : state.matches)
      if (m.first <= binding->start)
        chosen = &m;
    if (chosen)
      *poff = chosen->first;
  } else {
    for (const auto &m : state.matches)
      if (m.first >= binding->start) {
        chosen = &m;
        break;
      }
    if (chosen)
      *poff = (binding->flags & SB_FAR_END) ? chosen->second : chosen->first;
  }
  if (!chosen)
    return search_not_found;
  if (match) {
    match->buffer = binding->buffer;
    match->flags = binding->flags;
    match->start = chosen->first;
    match->end = chosen->second;
  }
  return search_success;
}
