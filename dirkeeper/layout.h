// Completing new entries from the Info file and laying them out in
// columns.
#ifndef SCRIVEL_DIRKEEPER_LAYOUT_H
#define SCRIVEL_DIRKEEPER_LAYOUT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "file.h"

spec_entry *add_missing_names(spec_entry *entries, const char *name);
spec_entry *add_missing_descriptions(spec_entry *entries, const std::string &description);
spec_entry *add_missing_basenames(spec_entry *entries, const char *basename);

// An entry split at the period that ends its name.
struct split_result {
  bool has_name = false;
  std::string name;
  bool has_description = false;
  std::string description;  // joined into one line, ending in a newline
};
split_result split_entry(std::string_view text);

void reformat_new_entries(spec_entry *entries, int calign, int align, int maxwidth);

std::string format_entry(std::string_view name, std::string_view description, int calign, int align,
                         int width);

size_t adjust_column(size_t column, char c);

#endif
