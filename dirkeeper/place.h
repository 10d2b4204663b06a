// Deciding what the rewritten dir file holds: which items name the Info
// file, which sections empty out, and where new entries and sections go.
// Every decision is a mark on a line record.
#ifndef SCRIVEL_DIRKEEPER_PLACE_H
#define SCRIVEL_DIRKEEPER_PLACE_H

#include <string>
#include <vector>

#include "file.h"

// NAME less one compression suffix, then less ".info" or ".inf".
std::string strip_info_suffix(const char *name);

// Whether the file name that starts at ITEM and ends with TERM, before
// LINE_END, names the file NAME.
int menu_item_equal(const char *item, const char *line_end, char term, const char *name);

int mark_entry_for_deletion(std::vector<line_data> &lines, int nlines, const char *name);

int menu_line_equal(const char *line1, size_t len1, const char *line2, size_t len2);
int menu_line_lessp(const char *line1, size_t len1, const char *line2, size_t len2);

void insert_entry_here(spec_entry *entry, int line, std::vector<line_data> &lines, int n_entries);

// Marks the title and lines of every section that only emptied lines are
// left in.
void remove_emptied_sections(std::vector<line_data> &lines, node *nodes);

// Puts each new entry before its place in every matching section (the
// first one only under --add-once), replacing equal items.
void place_new_entries(std::vector<line_data> &lines, node *nodes, spec_entry *entries,
                       int n_entries, spec_section *sections);

// Gives each section still missing its target line in the Top node; the
// first section still missing when the dir file has no Top node, else null.
spec_section *place_new_sections(std::vector<line_data> &lines, node *nodes,
                                 spec_section *sections);

#endif
