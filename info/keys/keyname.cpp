// Key sequences as users read them, the keys that run a command, and the
// expansion of \[command] references in documentation texts.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "keys/keymap.h"
#include "screen/terminal.h"

const char *
pretty_keyname(unsigned char key)
{
  // Storage grows with the text, so no key name is ever cut.
  static std::string name;
  if (key > 128) {
    std::string rest = pretty_keyname(key & 0x7F);
    name = "M-" + rest;
    return name.c_str();
  }
  if (key >= 32) {
    if (key == 32)
      return "SPC";
    if (key == 127)
      return "DEL";
    name.assign(1, static_cast<char>(key));
    return name.c_str();
  }
  switch (key) {
  case 9:
    return "TAB";
  case 10:
    return "LFD";
  case 13:
    return "RET";
  case 27:
    return "ESC";
  }
  name = "C-";
  name += static_cast<char>(tolower(key + 64));
  return name.c_str();
}

namespace {

struct special_key_name {
  char **string;
  const char *name;
};

// In the order they are tried against the sequence.
const special_key_name special_key_names[] = {
    {&term_kP, "PgUp"}, {&term_kN, "PgDn"},  {&term_kh, "Home"}, {&term_ke, "End"},
    {&term_ki, "INS"},  {&term_kx, "DEL"},   {&term_ku, "Up"},   {&term_kd, "Down"},
    {&term_kl, "Left"}, {&term_kr, "Right"},
};

}  // namespace

const char *
pretty_keyseq(const char *keyseq)
{
  static std::string text;
  text.clear();
  const char *p = keyseq;
  while (*p) {
    if (p != keyseq)
      text += ' ';
    const special_key_name *found = nullptr;
    for (const special_key_name &k : special_key_names) {
      const char *s = *k.string;
      // An empty string describes no key; taking it would never consume.
      if (s && *s && strncmp(p, s, strlen(s)) == 0) {
        found = &k;
        break;
      }
    }
    if (found) {
      text += found->name;
      p += strlen(*found->string);
    } else {
      text += pretty_keyname(static_cast<unsigned char>(*p));
      p++;
    }
  }
  return text.c_str();
}

const char *
where_is_internal(Keymap map, InfoCommand *cmd)
{
  for (FUNCTION_KEYSEQ *ks = cmd->keys; ks; ks = ks->next)
    if (ks->map == map)
      return pretty_keyseq(ks->keyseq);
  return nullptr;
}

const char *
where_is(Keymap map, InfoCommand *cmd)
{
  static std::string text;
  if (const char *keys = where_is_internal(map, cmd))
    return keys;
  if (!cmd->func_name)
    return nullptr;
  if (const char *keys = where_is_internal(map, InfoCmd(info_execute_command))) {
    text = keys;
    text += ' ';
    text += cmd->func_name;
    return text.c_str();
  }
  return "";
}

static const char *
strrpbrk(const char *s, const char *set)
{
  const char *last = nullptr;
  for (; *s; s++)
    if (strchr(set, *s))
      last = s;
  return last;
}

namespace {

// Widths and precisions beyond this are taken as this: no key text needs
// more, and a translated text cannot make the reader build huge strings.
const int max_format_width = 256;

int
read_number(const char *&p)
{
  int n = 0;
  for (; isdigit(static_cast<unsigned char>(*p)); p++)
    n = n < max_format_width ? n * 10 + (*p - '0') : max_format_width;
  return n > max_format_width ? max_format_width : n;
}

// The count prefix of a \[N name] reference: the keys of
// add-digit-to-numeric-arg with their digit or "-" replaced by the count.
std::string
count_text(int count)
{
  const char *keys = where_is(info_keymap, InfoCmd(info_add_digit_to_numeric_arg));
  const char *digit = keys ? strrpbrk(keys, "0123456789-") : nullptr;
  if (!digit)
    return "N/A";
  return std::string(keys, digit) + std::to_string(count);
}

void
append_quoted(std::string &out, const std::string &text, bool for_format)
{
  for (char c : text) {
    out += c;
    if (for_format && c == '%')
      out += '%';
  }
}

}  // namespace

const char *
replace_in_documentation(const char *string, int help_is_only_window_p, int for_format)
{
  static std::string result;
  result.clear();
  const char *p = string;
  while (*p) {
    if (*p != '\\') {
      result += *p++;
      continue;
    }
    const char *ref = p;
    const char *q = p + 1;
    bool has_format = false, left = false, has_precision = false;
    int width = 0, precision = 0;
    if (*q == '%') {
      const char *f = q + 1;
      if (*f == '-') {
        left = true;
        f++;
      }
      if (isdigit(static_cast<unsigned char>(*f))) {
        has_format = true;
        width = read_number(f);
        if (*f == '.' && isdigit(static_cast<unsigned char>(f[1]))) {
          f++;
          has_precision = true;
          precision = read_number(f);
        }
        q = f;
      }
    }
    if ((*q == '%' && !has_format) || *q != '[') {
      // No reference: the backslash goes with whatever follows it.
      result += *p++;
      if (*p)
        result += *p++;
      continue;
    }
    q++;
    int count = 0;
    if (isdigit(static_cast<unsigned char>(*q)) ||
        (*q == '-' && isdigit(static_cast<unsigned char>(q[1])))) {
      char *end;
      long n = strtol(q, &end, 10);
      count = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
      q = end;
    }
    const char *name_start = q;
    while (*q && *q != ']')
      q++;
    std::string name(name_start, q);
    if (*q == ']')
      q++;

    if (name == "quit-help")
      name = help_is_only_window_p ? "history-node" : "delete-window";
    InfoCommand *cmd = named_function(name.c_str());
    if (!cmd) {
      // A translated text may name a command we do not have.
      result.append(ref, q);
      p = q;
      continue;
    }

    std::string replacement;
    if (count)
      replacement = count_text(count) + " ";
    const char *keys = where_is(info_keymap, cmd);
    replacement += keys ? keys : "N/A";
    if (has_format) {
      if (has_precision && replacement.size() > size_t(precision))
        replacement.resize(precision);
      if (replacement.size() < size_t(width)) {
        std::string pad(width - replacement.size(), ' ');
        replacement = left ? replacement + pad : pad + replacement;
      }
    }
    append_quoted(result, replacement, for_format);
    p = q;
  }
  return result.c_str();
}
