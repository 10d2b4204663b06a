// A dir file and an Info file's entry blocks through dirkeeper's parsing,
// the placement of the entries and the writing of the new dir file, all in
// memory.  The input is the dir file, a NUL, then the Info file; a first
// byte 'D' deletes the Info file's entries instead of adding them.
#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dirkeeper/file.h"
#include "dirkeeper/layout.h"
#include "dirkeeper/options.h"
#include "dirkeeper/output.h"
#include "dirkeeper/place.h"
#include "fatal_guard.h"

namespace {

void
rewrite(const std::string &dir, const std::string &info, bool delete_flag, unsigned char knobs)
{
  add_entries_into_all_matching_sections = !(knobs & 1);
  order_new_sections_alphabetically_flag = (knobs >> 1) & 1;
  keep_old_flag = (knobs >> 2) & 1;

  int dir_nlines = 0, info_nlines = 0;
  std::vector<line_data> dir_lines = findlines(dir.data(), dir.size(), &dir_nlines);
  std::vector<line_data> info_lines = findlines(info.data(), info.size(), &info_nlines);
  node *nodes = nullptr;
  spec_section *sections = nullptr;
  spec_entry *entries = nullptr;
  try {
    parse_dir_file(dir_lines, dir_nlines, &nodes);
    int n_entries = parse_input(info_lines, info_nlines, &sections, &entries, delete_flag);
    if (delete_flag) {
      // As dirkeeper does: the file's own name first, then each entry's.
      int deleted = mark_entry_for_deletion(dir_lines, dir_nlines, "fuzz");
      for (spec_entry *e = entries; !deleted && e; e = e->next)
        deleted = mark_entry_for_deletion(dir_lines, dir_nlines, e->text.c_str());
      if (deleted && !keep_old_flag)
        remove_emptied_sections(dir_lines, nodes);
    } else if (entries) {
      add_missing_basenames(entries, "fuzz");
      if (knobs & 8)
        reformat_new_entries(entries, knobs >> 6, (knobs >> 4) & 3 ? 24 : -1, 40);
      else
        reformat_new_entries(entries, -1, -1, -1);
      if (!sections) {
        sections = new spec_section;
        sections->name = "Miscellaneous";
      }
      place_new_entries(dir_lines, nodes, entries, n_entries, sections);
      place_new_sections(dir_lines, nodes, sections);
    }
    std::string text;
    write_dirfile_text(dir_nlines, dir_lines, entries,
                       [&text](const char *data, size_t n) { text.append(data, n); });
  } catch (const fatal_error &) {
  }
  free_dir_nodes(nodes);
  free_spec_sections(sections);
  free_spec_entries(entries);
}

}  // namespace

extern "C" int
LLVMFuzzerInitialize(int *, char ***)
{
  setlocale(LC_ALL, "C.UTF-8");
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size == 0)
    return 0;
  const char *text = reinterpret_cast<const char *>(data);
  bool delete_flag = text[0] == 'D';
  unsigned char knobs = static_cast<unsigned char>(text[size - 1]);
  const char *nul = static_cast<const char *>(memchr(text, '\0', size));
  std::string dir = nul ? std::string(text, nul) : std::string(text, size);
  std::string info = nul ? std::string(nul + 1, text + size) : std::string();
  rewrite(dir, info, delete_flag, knobs);
  return 0;
}
