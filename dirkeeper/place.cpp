/*
 * Decides what leaves and what joins the dir file without touching its text: a deletion is a flag
 * on a line record, and an addition is queued on the record it goes before. place_new_entries uses
 * both marks, since it replaces an equal item by deleting it and queueing the new text. It also
 * clears the missing flag of titles it finds and trims blank lines off section ends;
 * place_new_sections reads both results and so has to run after it. A section's title is at index
 * start_line - 1, and end_line is one past its last line.
 */
#include "place.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "mbstring.h"
#include "options.h"

namespace {

const char *const info_suffixes[] = {"", ".info.gz", ".info", ".inf", ".gz"};

// The size test is strict, so a name that is nothing but a suffix, such as ".gz", does not match
// and strip_info_suffix never empties it.
bool
ends_with(const std::string &s, const char *suffix)
{
  size_t n = strlen(suffix);
  return s.size() > n && s.compare(s.size() - n, n, suffix) == 0;
}

// Nodes in file order; the node list runs the other way.
std::vector<node *>
nodes_in_file_order(node *nodes)
{
  std::vector<node *> result;
  for (node *n = nodes; n; n = n->next)
    result.push_back(n);
  return std::vector<node *>(result.rbegin(), result.rend());
}

// Sections of one title are one section: finding or placing it settles
// every element of that title.
void
settle_sections_named(spec_section *sections, const std::string &title)
{
  for (spec_section *s = sections; s; s = s->next)
    if (s->name == title)
      s->missing = 0;
}

bool
line_starts_item(const line_data &line)
{
  return line.size > 0 && line.start[0] == '*';
}

}  // namespace

std::string
strip_info_suffix(const char *name)
{
  std::string result = name;
  for (const char *suffix : {".gz", ".xz", ".bz2", ".lz", ".lzma"})
    if (ends_with(result, suffix)) {
      result.erase(result.size() - strlen(suffix));
      break;
    }
  if (ends_with(result, ".info"))
    result.erase(result.size() - 5);
  else if (ends_with(result, ".inf"))
    result.erase(result.size() - 4);
  return result;
}

// A suffix counts only when TERM follows it directly: for the name "foo", "foo.info)" matches
// through ".info", while "foobar)" fails. Case is ignored in name and suffix alike.
int
menu_item_equal(const char *item, const char *line_end, char term, const char *name)
{
  size_t name_len = strlen(name);
  if (static_cast<size_t>(line_end - item) < name_len)
    return 0;
  if (mbsncasecmp(item, name, mbslen(name)) != 0)
    return 0;
  const char *rest = item + name_len;
  for (const char *suffix : info_suffixes) {
    size_t n = strlen(suffix);
    // One byte more than the suffix must remain, because rest[n] is read as well.
    if (static_cast<size_t>(line_end - rest) > n && strncasecmp(rest, suffix, n) == 0 &&
        rest[n] == term)
      return 1;
  }
  return 0;
}

// The file name comes from the parentheses in "* Foo: (foo.info)Node." or from the item name
// itself in "* foo::". Returns 1 if at least one item was marked.
int
mark_entry_for_deletion(std::vector<line_data> &lines, int nlines, const char *name)
{
  int marked = 0;
  for (int i = 0; i < nlines; i++) {
    line_data &line = lines[i];
    const char *p = line.start, *end = line.start + line.size;
    if (line.size > 0 && *p == '*') {
      p++;
      while (p < end && *p == ' ')
        p++;
      const char *item = p;
      const char *colon = static_cast<const char *>(memchr(p, ':', end - p));
      if (colon) {
        const char *candidate = nullptr;
        char term = 0;
        if (colon + 1 < end && colon[1] == ':') {
          candidate = item;
          term = ':';
        } else {
          const char *q = colon + 1;
          while (q < end && *q == ' ')
            q++;
          if (q < end && *q == '(') {
            candidate = q + 1;
            term = ')';
          }
        }
        // Only the part up to the first slash is dropped: "sub/foo" is compared as "foo", but
        // "a/b/foo" as "b/foo".
        if (candidate && !remove_exactly) {
          for (const char *q = candidate; q < end && *q != term; q++)
            if (*q == '/') {
              candidate = q + 1;
              break;
            }
        }
        if (candidate && menu_item_equal(candidate, end, term, name)) {
          line.deleted = 1;
          marked = 1;
        }
      }
    } else if (i > 0 && line.size > 0 && (*p == ' ' || *p == '\t')) {
      // The mark passes down from line to line, so a description of several lines goes with its
      // item, up to the first line not starting with a space or tab.
      if (lines[i - 1].deleted)
        line.deleted = 1;
    }
  }
  return marked;
}

// Text after the first colon does not count: "* Foo: (foo)." equals "* Foo: (bar).". Lines also
// count as equal when the shorter ends before any difference.
int
menu_line_equal(const char *line1, size_t len1, const char *line2, size_t len2)
{
  size_t n = len1 < len2 ? len1 : len2;
  for (size_t i = 0; i < n; i++) {
    if (line1[i] != line2[i])
      return 0;
    if (line1[i] == ':')
      return 1;
  }
  return 1;
}

int
menu_line_lessp(const char *line1, size_t len1, const char *line2, size_t len2)
{
  size_t n = len1 < len2 ? len1 : len2;
  for (size_t i = 0; i < n; i++) {
    bool colon1 = line1[i] == ':', colon2 = line2[i] == ':';
    // A colon sorts before any other byte, so "* Foo:" precedes "* Foo Bar:" although a space is
    // less than a colon in ASCII.
    if (colon1 && !colon2)
      return 1;
    if (colon2 && !colon1)
      return 0;
    signed char c1 = line1[i], c2 = line2[i];
    if (c1 != c2)
      return c1 < c2;
  }
  return 0;
}

void
insert_entry_here(spec_entry *entry, int line, std::vector<line_data> &lines, int n_entries)
{
  std::vector<spec_entry *> &slots = lines[line].add_entries_before;
  if (slots.capacity() == 0)
    slots.reserve(n_entries);
  if (static_cast<int>(slots.size()) >= n_entries)
    abort();
  size_t at = 0;
  // Stops at the first queued entry that sorts after the new one, so ties keep their order of
  // arrival.
  while (at < slots.size() && !menu_line_lessp(entry->text.data(), entry->text.size(),
                                               slots[at]->text.data(), slots[at]->text.size()))
    at++;
  slots.insert(slots.begin() + at, entry);
}

// Looks at deleted marks and sizes only, not at queued entries: after place_new_entries, a section
// whose old items were all replaced would count as emptied. So does a section without lines.
void
remove_emptied_sections(std::vector<line_data> &lines, node *nodes)
{
  for (node *n = nodes; n; n = n->next)
    for (menu_section *s = n->sections; s; s = s->next) {
      bool emptied = true;
      for (int i = s->start_line; i < s->end_line && emptied; i++)
        emptied = lines[i].deleted || lines[i].size == 0;
      if (!emptied)
        continue;
      for (int i = s->start_line - 1; i < s->end_line; i++)
        lines[i].deleted = 1;
    }
}

void
place_new_entries(std::vector<line_data> &lines, node *nodes, spec_entry *entries, int n_entries,
                  spec_section *sections)
{
  const bool once = !add_entries_into_all_matching_sections;
  // File order makes "the first matching section" of --add-once the first
  // in the file; for every other run the order of nodes does not matter.
  for (node *n : nodes_in_file_order(nodes))
    for (menu_section *s = n->sections; s; s = s->next) {
      // With the blank lines left outside, an entry added at end_line lands right after the last
      // item.
      while (s->end_line > s->start_line && lines[s->end_line - 1].size == 0)
        s->end_line--;
      spec_section *match = sections;
      while (match && match->name != s->name)
        match = match->next;
      if (!match)
        continue;
      settle_sections_named(sections, s->name);

      for (spec_entry *e = entries; e; e = e->next) {
        if (once && e->placed)
          continue;
        if (!entry_has_section(e, s->name))
          continue;
        int insert_at = s->end_line;
        bool refused = false;
        // Going upwards leaves insert_at at the topmost item that sorts after the entry: with Bar,
        // Foo and Zed at 10, 11 and 12, Cat moves from 13 to 12, then 11.
        for (int i = s->end_line - 1; i >= s->start_line - 1; i--) {
          line_data &line = lines[i];
          if (!line_starts_item(line))
            continue;
          if (!line.deleted &&
              menu_line_equal(e->text.data(), e->text.size(), line.start, line.size)) {
            if (keep_old_flag) {
              refused = true;
              break;
            }
            // The scan goes on, so further equal items in the section are deleted too.
            line.deleted = 1;
            for (int j = i + 1; j < s->end_line && !line_starts_item(lines[j]); j++)
              lines[j].deleted = 1;
          }
          if (menu_line_lessp(e->text.data(), e->text.size(), line.start, line.size))
            insert_at = i;
        }
        // Set for a refused entry as well: under --add-once the kept old item settles it, and
        // later sections are skipped.
        e->placed = true;
        if (!refused)
          insert_entry_here(e, insert_at, lines, n_entries);
      }
    }
}

spec_section *
place_new_sections(std::vector<line_data> &lines, node *nodes, spec_section *sections)
{
  node *top = nullptr;
  for (node *n : nodes_in_file_order(nodes))
    if (n->name == "Top") {
      top = n;
      break;
    }
  if (!top) {
    for (spec_section *spec = sections; spec; spec = spec->next)
      if (spec->missing)
        return spec;
    return nullptr;
  }

  for (spec_section *spec = sections; spec; spec = spec->next) {
    if (!spec->missing)
      continue;
    // The default when no existing title sorts after the new one; lines needs a record at this
    // index.
    int target = top->end_line;
    if (order_new_sections_alphabetically_flag) {
      menu_section *previous = nullptr;
      for (menu_section *s = top->sections; s; previous = s, s = s->next) {
        if (mbscasecmp(spec->name.c_str(), s->name.c_str()) >= 0)
          continue;
        if (previous) {
          target = previous->end_line;
        } else {
          target = s->start_line - 2;
          // Never before the "* Menu:" line itself: then the new section
          // goes right before the first title.
          if (target < 0 || !top->menu_start || lines[target].start < top->menu_start)
            target = s->start_line - 1;
        }
        break;
      }
    }
    // New titles are compared with existing sections only, so those sharing a target stay in list
    // order.
    lines[target].add_sections_before.push_back(spec);
    // Another element of the same title would add the section twice.
    for (spec_section *later = spec->next; later; later = later->next)
      if (later->name == spec->name)
        later->missing = 0;
  }
  return nullptr;
}
