#include "indexify.h"

#include <cctype>
#include <cstring>
#include <string>

#include "collate.h"
#include "diag.h"
#include "i18n.h"
#include "outfile.h"
#include "parse.h"

// 0 when no entry is open, 1 while the open entry lacks its first page,
// more after each page written.
static int pending;
static std::string lastprimary;
static std::string lastsecondary;
static std::string lastinitial;

void
init_index()
{
  pending = 0;
  lastprimary.clear();
  lastsecondary.clear();
  lastinitial.clear();
}

// Whether TEXT differs from LAST within TEXT's own length, so that a text
// that begins LAST continues it.
static bool
differs_from(const char *text, size_t length, const std::string &last)
{
  return length > last.size() || memcmp(text, last.data(), length) != 0;
}

struct group {
  const char *text;
  size_t length;
};

static group
braced_group(const char *line, int words, bool *found)
{
  const char *start = find_braced_group(line, words, found);
  return {start, static_cast<size_t>(find_braced_end(start) - start)};
}

static void
close_entry(FILE *out)
{
  if (pending)
    output_write(out, "}\n", 2);
  pending = 0;
}

void
indexify(char *line, FILE *out)
{
  bool found;
  group key = braced_group(line, 0, &found);

  group initial;
  char initial1[1];
  if (key.length > 0 && key.text[0] == '{') {
    const char *end = find_braced_end(key.text + 1);
    initial = {key.text, static_cast<size_t>(end - key.text + (*end == '}'))};
  } else if (key.length > 0) {
    initial1[0] = static_cast<char>(toupper(static_cast<unsigned char>(key.text[0])));
    initial = {initial1, 1};
  } else {
    // An empty key has no initial to announce.
    initial = {key.text, 0};
  }

  group page = braced_group(line, 1, &found);
  if (page.length == 0)
    fatal(_("No page number in %s"), line);

  group primary = braced_group(line, 2, &found);
  group secondary = braced_group(line, 3, &found);
  // An empty fourth group counts as none, so its page still opens an entry.
  bool has_secondary = found && secondary.length > 0;

  // With no entry open even an empty primary must open one.
  if (pending == 0 || differs_from(primary.text, primary.length, lastprimary)) {
    close_entry(out);
    if (need_initials && (initial.length != lastinitial.size() ||
                          memcmp(initial.text, lastinitial.data(), initial.length) != 0)) {
      output_puts(out, "\\initial {");
      output_write(out, initial.text, initial.length);
      output_puts(out, "}\n");
      lastinitial.assign(initial.text, initial.length);
    }
    if (has_secondary) {
      output_puts(out, "\\primary {");
      output_write(out, primary.text, primary.length);
      output_puts(out, "}\n");
    } else {
      output_puts(out, "\\entry {");
      output_write(out, primary.text, primary.length);
      output_puts(out, "}{");
      pending = 1;
    }
    lastprimary.assign(primary.text, primary.length);
    lastsecondary.clear();
  }

  if (!has_secondary && !lastsecondary.empty())
    error(_("entry %s follows an entry with a secondary name"), line);

  if (has_secondary && differs_from(secondary.text, secondary.length, lastsecondary)) {
    close_entry(out);
    output_puts(out, "\\secondary {");
    output_write(out, secondary.text, secondary.length);
    output_puts(out, "}{");
    pending = 1;
    lastsecondary.assign(secondary.text, secondary.length);
  }

  if (pending > 1)
    output_write(out, ", ", 2);
  output_write(out, page.text, page.length);
  pending++;
}

void
finish_index(FILE *out)
{
  close_entry(out);
  lastprimary.clear();
  lastprimary.shrink_to_fit();
  lastsecondary.clear();
  lastsecondary.shrink_to_fit();
}

void
writelines(char **lines, long nlines, FILE *out)
{
  init_index();
  for (long i = 0; i < nlines; i++) {
    // Sorted lines lie all over the text; fetching ahead hides the wait.
    if (i + 16 < nlines)
      __builtin_prefetch(lines[i + 16]);
    // The same key on the same page is listed once.
    if (i > 0 && compare_general(lines[i], lines[i - 1], lines[i] - text_base,
                                 lines[i - 1] - text_base, 2) == 0)
      continue;
    char *newline = strchr(lines[i], '\n');
    if (newline)
      *newline = '\0';
    indexify(lines[i], out);
  }
  finish_index(out);
}
