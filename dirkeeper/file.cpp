#include "file.h"

#include <cstring>

#include "diag.h"
#include "i18n.h"

namespace {

bool
line_is(const line_data &line, const char *text)
{
  size_t n = strlen(text);
  return line.size == n && memcmp(line.start, text, n) == 0;
}

bool
line_begins(const line_data &line, const char *text)
{
  size_t n = strlen(text);
  return line.size >= n && memcmp(line.start, text, n) == 0;
}

// Sets the node's name from every "Node:" of its header line, the last
// one counting.
void
take_node_name(node *n, const line_data &line)
{
  const char *p = line.start, *end = line.start + line.size;
  for (;;) {
    const char *found = static_cast<const char *>(memmem(p, end - p, "Node:", 5));
    if (!found)
      break;
    p = found + 5;
    while (p < end && (*p == ' ' || *p == '\t'))
      p++;
    const char *name_end = p;
    while (name_end < end && *name_end != ',' && *name_end != '\t' && *name_end != '\n')
      name_end++;
    n->name.assign(p, name_end - p);
  }
}

void
end_node(node *n, int line)
{
  if (!n)
    return;
  n->end_line = line;
  if (n->last_section)
    n->last_section->end_line = line;
}

}  // namespace

std::vector<line_data>
findlines(const char *data, size_t size, int *nlines)
{
  std::vector<line_data> lines;
  lines.reserve(512);
  size_t pos = 0;
  while (pos < size) {
    const char *nl = static_cast<const char *>(memchr(data + pos, '\n', size - pos));
    size_t end = nl ? static_cast<size_t>(nl - data) : size;
    line_data line;
    line.start = data + pos;
    line.size = end - pos;
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  *nlines = static_cast<int>(lines.size());
  lines.emplace_back();
  return lines;
}

void
parse_dir_file(std::vector<line_data> &lines, int nlines, node **nodes)
{
  node *current = nullptr;
  bool menu_open = false;
  for (int i = 0; i < nlines; i++) {
    const line_data &line = lines[i];
    if (line.size > 0 && line.start[0] == '\x1f') {
      end_node(current, i);
      node *n = new node;
      n->next = *nodes;
      n->start_line = i;
      *nodes = n;
      current = n;
      menu_open = false;
      continue;
    }
    if (!current)
      continue;
    if (i == current->start_line + 1)
      take_node_name(current, line);
    if (!menu_open) {
      if (line_begins(line, "* Menu:")) {
        menu_open = true;
        if (i + 1 < nlines)
          current->menu_start = lines[i + 1].start;
      }
      continue;
    }
    if (line.size == 0 || line.start[0] == '*' || line.start[0] == ' ' || line.start[0] == '\t')
      continue;
    menu_section *s = new menu_section;
    s->name.assign(line.start, line.size);
    s->start_line = i + 1;
    if (current->last_section) {
      current->last_section->end_line = i;
      current->last_section->next = s;
    } else {
      current->sections = s;
    }
    current->last_section = s;
  }
  end_node(current, nlines);
}

int
parse_input(const std::vector<line_data> &lines, int nlines, spec_section **sections,
            spec_entry **entries, int delete_flag)
{
  (void)delete_flag;  // only matters for a non-empty entry list
  const bool sections_given = *sections != nullptr;
  spec_section *head = *sections, *tail = nullptr;
  bool pending = false, in_block = false;
  int block_first_line = 0;
  const char *entry_start = nullptr;
  int count = 0;

  for (int i = 0; i < nlines; i++) {
    const line_data &line = lines[i];
    if (line_begins(line, "INFO-DIR-SECTION ")) {
      if (sections_given)
        continue;
      if (pending) {
        tail = *sections;
        pending = false;
      }
      spec_section *s = new spec_section;
      s->name.assign(line.start + 17, line.size - 17);
      s->next = *sections;
      *sections = s;
      head = s;
    } else if (line_is(line, "START-INFO-DIR-ENTRY")) {
      if (!*sections) {
        spec_section *s = new spec_section;
        s->name = "Miscellaneous";
        *sections = s;
        head = s;
      }
      pending = true;
      if (in_block)
        fatal("%s", _("START-INFO-DIR-ENTRY without matching END-INFO-DIR-ENTRY"));
      if (i + 1 < nlines) {
        in_block = true;
        block_first_line = i + 1;
        entry_start = lines[i + 1].start;
      }
    } else if (in_block && ((line_begins(line, "* ") && i != block_first_line) ||
                            line_is(line, "END-INFO-DIR-ENTRY"))) {
      // An empty piece (a block with nothing in it) is no entry: it would
      // only put an empty line into the menu.
      if (line.start > entry_start) {
        spec_entry *e = new spec_entry;
        e->text.assign(entry_start, line.start - entry_start);
        e->entry_sections = head;
        e->entry_sections_tail = tail;
        e->next = *entries;
        *entries = e;
        count++;
      }
      entry_start = line.start;
      if (line_is(line, "END-INFO-DIR-ENTRY"))
        in_block = false;
    }
  }
  if (in_block)
    fatal("%s", _("START-INFO-DIR-ENTRY without matching END-INFO-DIR-ENTRY"));
  return count;
}

bool
entry_has_section(const spec_entry *entry, const std::string &title)
{
  for (const spec_section *s = entry->entry_sections; s && s != entry->entry_sections_tail;
       s = s->next)
    if (s->name == title)
      return true;
  return false;
}

namespace {

// Deletes every record of a list linked through next.
template <typename T>
void
delete_list(T *head)
{
  while (head) {
    T *next = head->next;
    delete head;
    head = next;
  }
}

}  // namespace

void
free_dir_nodes(node *nodes)
{
  for (node *n = nodes; n; n = n->next)
    delete_list(n->sections);
  delete_list(nodes);
}

void
free_spec_sections(spec_section *sections)
{
  delete_list(sections);
}

void
free_spec_entries(spec_entry *entries)
{
  delete_list(entries);
}
