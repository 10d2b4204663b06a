// The records of a dir file and of the entry blocks of an Info file, and
// the routines that parse both.
#ifndef SCRIVEL_DIRKEEPER_FILE_H
#define SCRIVEL_DIRKEEPER_FILE_H

#include <cstddef>
#include <string>
#include <vector>

struct spec_entry;
struct spec_section;

// One line of a text; the array ends with an end record (no start) that
// carries what is written after the last line.
struct line_data {
  const char *start = nullptr;  // first byte, inside the file's text
  size_t size = 0;              // bytes, the newline excluded
  // New entries to write before this line; never more than the number of
  // new entries, which is reserved on first use.
  std::vector<spec_entry *> add_entries_before;
  std::vector<spec_section *> add_sections_before;
  int deleted = 0;  // left out of the rewritten file
};

// A titled section of a node's menu.
struct menu_section {
  menu_section *next = nullptr;
  std::string name;    // the whole title line
  int start_line = 0;  // the line after the title
  int end_line = 0;    // exclusive
};

// A node of the dir file; the list runs from the last node to the first.
struct node {
  node *next = nullptr;
  std::string name;  // empty when the header has no "Node:"
  int start_line = 0;
  int end_line = 0;
  const char *menu_start = nullptr;
  menu_section *sections = nullptr;
  menu_section *last_section = nullptr;
};

// A section that new entries go into; lists are built newest first.
struct spec_section {
  spec_section *next = nullptr;
  std::string name;
  int missing = 1;  // no section of this title found in the dir file yet
};

// A new entry; lists are built newest first.
struct spec_entry {
  spec_entry *next = nullptr;
  std::string text;
  // The list elements from entry_sections up to, not including,
  // entry_sections_tail are the entry's sections.
  spec_section *entry_sections = nullptr;
  spec_section *entry_sections_tail = nullptr;
  int missing_name = 0;
  int missing_description = 0;
  int missing_basename = 0;
  // Set once the entry has a section to go into, for --add-once.
  bool placed = false;
};

// Splits a text into lines; *NLINES gets the line count, and the array
// holds one more record, the end record.
std::vector<line_data> findlines(const char *data, size_t size, int *nlines);

void parse_dir_file(std::vector<line_data> &lines, int nlines, node **nodes);

int parse_input(const std::vector<line_data> &lines, int nlines, spec_section **sections,
                spec_entry **entries, int delete_flag);

// Free the lists the parsers and the options build; an entry's sections
// belong to the section list, not to the entry.
void free_dir_nodes(node *nodes);
void free_spec_sections(spec_section *sections);
void free_spec_entries(spec_entry *entries);

// Creates a missing dir file from the template.
void ensure_dirfile_exists(const char *name);

// Whether one of ENTRY's sections is titled exactly TITLE.
bool entry_has_section(const spec_entry *entry, const std::string &title);

#endif
