/*
 * Completes new entries that lack a name, description or file name, then lays them out in columns.
 * The three completion functions walk the list, rewrite the text of entries whose flag is set,
 * clear the flags and return the same head. reformat_new_entries splits each text with split_entry
 * and rebuilds it with format_entry, which counts columns through adjust_column. The split looks
 * for the period that ends the name, so names have to be filled in before the layout.
 */
#include "layout.h"

#include <cstring>

namespace {

bool
is_white(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char *const utilities_section = "Individual utilities";

}  // namespace

spec_entry *
add_missing_names(spec_entry *entries, const char *name)
{
  // A NAME that starts with '*' is taken as a ready menu item; otherwise "gcc" becomes "* gcc:
  // (gcc).". No blank is added after it, because the text of a nameless entry starts with one.
  std::string name_part;
  if (name[0] == '*')
    name_part = name;
  else
    name_part = std::string("* ") + name + ": (" + name + ").";
  for (spec_entry *e = entries; e; e = e->next) {
    if (!e->missing_name)
      continue;
    std::string text = name_part + e->text;
    if (e->text.empty() || e->text.back() != '\n')
      text += '\n';
    e->text = std::move(text);
    e->missing_name = 0;
    e->missing_basename = 0;
  }
  return entries;
}

spec_entry *
add_missing_descriptions(spec_entry *entries, const std::string &description)
{
  for (spec_entry *e = entries; e; e = e->next) {
    if (!e->missing_description)
      continue;
    e->text += description;
    if (!(description.size() > 1 && description.back() == '\n'))
      e->text += '\n';
    e->missing_description = 0;
  }
  return entries;
}

spec_entry *
add_missing_basenames(spec_entry *entries, const char *basename)
{
  for (spec_entry *e = entries; e; e = e->next) {
    if (!e->missing_basename)
      continue;
    size_t at = e->text.find(": (). ");
    if (at == std::string::npos)
      break;
    // The six bytes replaced are the whole marker ": (). ", so "* ls: (). List" with the base name
    // "coreutils" becomes "* ls: (coreutils). List".
    e->text.replace(at, 6, std::string(": (") + basename + "). ");
    e->missing_name = 0;
    e->missing_basename = 0;
  }
  return entries;
}

split_result
split_entry(std::string_view text)
{
  split_result r;
  size_t period = std::string_view::npos;
  // Only a period followed by a blank, tab or newline ends the name: in "* gcc: (gcc.info).
  // Compiler" the one inside "gcc.info" is passed over.
  for (size_t i = 0; i + 1 < text.size(); i++)
    if (text[i] == '.' && (text[i + 1] == ' ' || text[i + 1] == '\t' || text[i + 1] == '\n')) {
      period = i;
      break;
    }
  if (period == std::string_view::npos) {
    if (!text.empty()) {
      r.has_name = true;
      r.name = text;
    }
    return r;
  }
  r.has_name = true;
  r.name = text.substr(0, period + 1);
  r.has_description = true;

  size_t p = period + 1, end = text.size();
  while (p < end) {
    while (p < end && is_white(text[p]))
      p++;
    if (p >= end)
      break;
    size_t nl = text.find('\n', p);
    if (nl == std::string_view::npos) {
      r.description += text.substr(p);
      break;
    }
    std::string_view line = text.substr(p, nl - p);
    r.description += line;
    // Joined lines are parted by two blanks after a period and by one otherwise, so "Compile C.\n
    // Fast.\n" yields "Compile C.  Fast.\n".
    if (line.size() > 1 && nl + 1 < end) {
      if (line.back() == '.')
        r.description += "  ";
      else if (!is_white(line.back()))
        r.description += ' ';
    }
    p = nl + 1;
  }
  r.description += '\n';
  return r;
}

size_t
adjust_column(size_t column, char c)
{
  if (c == '\b')
    return column > 0 ? column - 1 : 0;
  if (c == '\r')
    return 0;
  // Moves to the next multiple of 8: column 3 becomes 8, and 8 becomes 16.
  if (c == '\t')
    return column + 8 - column % 8;
  return column + 1;
}

// CALIGN places the first description line and ALIGN the lines wrapped after it. Both count from
// 1, while column counts the bytes already on the line, hence the subtractions.
std::string
format_entry(std::string_view name, std::string_view description, int calign, int align, int width)
{
  std::string out(name);
  long column = static_cast<long>(name.size());
  const long first_column = static_cast<long>(calign) - 1;
  const long next_column = static_cast<long>(align) - 1;

  // At least one blank must fit after the name. With calign 33, a name of 31 bytes gets one blank,
  // and one of 32 bytes pushes the description to a line of its own.
  if (column > static_cast<long>(calign) - 2) {
    if (description.size() > 1) {
      out += '\n';
      out.append(first_column, ' ');
      column = first_column;
    }
  } else if (description.size() > 2) {
    out.append(first_column - column, ' ');
    column = first_column;
  }
  if (description.size() <= 2) {
    out += '\n';
    return out;
  }

  // Holds the unwritten tail of the current line, so that the line can still be broken at its last
  // blank.
  std::string pending;
  auto advance = [](long col, char c) {
    return static_cast<long>(adjust_column(static_cast<size_t>(col), c));
  };
  for (char c : description) {
    if (c == '\n') {
      out += pending;
      out += '\n';
      pending.clear();
      column = 0;
      continue;
    }
    column = advance(column, c);
    while (column > width) {
      size_t blank = pending.find_last_of(" \t");
      if (blank != std::string::npos) {
        out.append(pending, 0, blank + 1);
        out += '\n';
        out.append(next_column, ' ');
        pending.erase(0, blank + 1);
        column = next_column;
        for (char r : pending)
          column = advance(column, r);
        column = advance(column, c);
      } else if (pending.empty()) {
        // The indent alone may already reach past WIDTH; without this exit the loop would never
        // end.
        break;
      } else {
        out += pending;
        out += '\n';
        out.append(next_column, ' ');
        pending.clear();
        column = advance(next_column, c);
      }
    }
    pending += c;
  }
  out += pending;
  return out;
}

void
reformat_new_entries(spec_entry *entries, int calign, int align, int maxwidth)
{
  for (spec_entry *e = entries; e; e = e->next) {
    split_result parts = split_entry(e->text);
    bool utilities = entry_has_section(e, utilities_section);
    int first = calign > 0 ? calign : (utilities ? 49 : 33);
    int next = align > 0 ? align : (utilities ? 51 : 35);
    int width = maxwidth > 0 ? maxwidth : 79;
    if (!parts.has_name || !parts.has_description)
      continue;
    e->text = format_entry(parts.name, parts.description, first, next, width);
  }
}
