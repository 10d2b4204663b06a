// The one pass that writes the rewritten dir file.
#ifndef SCRIVEL_DIRKEEPER_OUTPUT_H
#define SCRIVEL_DIRKEEPER_OUTPUT_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "file.h"

// Sort orders of the output pass; the arguments point to list elements.
int compare_section_names(const void *a, const void *b);
int compare_entries_text(const void *a, const void *b);

// Hands the text of the rewritten dir file, from its marked lines, to PUT
// piece by piece.
void write_dirfile_text(int nlines, std::vector<line_data> &lines, spec_entry *entries,
                        const std::function<void(const char *, size_t)> &put);

// Writes the dir file NAME from its marked lines, through
// COMPRESSION_PROGRAM when not empty, replacing the old file only once the
// new one is complete. On failure it reports "NAME: error" and exits with
// status 1, the old file untouched.
void output_dirfile(const std::string &name, int nlines, std::vector<line_data> &lines,
                    int n_entries, spec_entry *entries, spec_section *sections,
                    const std::string &compression_program);

#endif
