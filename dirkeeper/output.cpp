/*
 * Writes the new dir file: the kept lines of the old one, with new entries and sections put in
 * before the lines they are attached to. write_dirfile_text hands the text to a callback piece by
 * piece, and output_dirfile connects that to dir_output, whose begin, put and commit run in this
 * order and end the program on failure. Writing clears the missing mark of sections and may mark
 * entries placed, so a second pass over the same lists would give a different text.
 */
#include "output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mbstring.h"
#include "options.h"
#include "printable.h"
#include "replace.h"

namespace {

// The part of an entry's text before its first ":", or all of it.
size_t
name_length(const std::string &text)
{
  size_t colon = text.find(':');
  return colon == std::string::npos ? text.size() : colon;
}

class dir_output {
 public:
  explicit dir_output(const std::string &name) : name_(name) {}

  void begin(const std::string &program)
  {
    if (!out_.begin(name_, program, &error_))
      fail();
  }
  void put(const char *data, size_t n)
  {
    if (!out_.write(data, n, &error_))
      fail();
  }
  void commit()
  {
    if (!out_.commit(&error_))
      fail();
  }

 private:
  [[noreturn]] void fail()
  {
    // exit does not destroy local objects, so the unfinished output has to be discarded
    // explicitly.
    out_.discard();
    fflush(stdout);
    fputs(printable_format("%s: %s\n", name_.c_str(), error_.c_str()).c_str(), stderr);
    exit(EXIT_FAILURE);
  }

  std::string name_, error_;
  file_replacement out_;
};

}  // namespace

int
compare_section_names(const void *a, const void *b)
{
  const spec_section *s1 = *static_cast<spec_section *const *>(a);
  const spec_section *s2 = *static_cast<spec_section *const *>(b);
  return strcmp(s1->name.c_str(), s2->name.c_str());
}

// Ignores case and compares only over the length of the shorter name, so "* gcc" and "* gcc-ar"
// count as equal.
int
compare_entries_text(const void *a, const void *b)
{
  const spec_entry *e1 = *static_cast<spec_entry *const *>(a);
  const spec_entry *e2 = *static_cast<spec_entry *const *>(b);
  size_t n1 = name_length(e1->text), n2 = name_length(e2->text);
  return mbsncasecmp(e1->text.c_str(), e2->text.c_str(), n1 < n2 ? n1 : n2);
}

void
write_dirfile_text(int nlines, std::vector<line_data> &lines, spec_entry *entries,
                   const std::function<void(const char *, size_t)> &put)
{
  const bool once = !add_entries_into_all_matching_sections;
  auto put_entry = [&put](const spec_entry *e) {
    put(e->text.data(), e->text.size());
    if (e->text.empty() || e->text.back() != '\n')
      put("\n", 1);
  };

  std::vector<spec_entry *> sorted;
  // Runs one step past the last line, to the end record, which holds additions but no text of its
  // own.
  for (int i = 0; i <= nlines; i++) {
    line_data &line = lines[i];
    for (const spec_entry *e : line.add_entries_before)
      put_entry(e);

    if (!line.add_sections_before.empty()) {
      std::vector<spec_section *> &secs = line.add_sections_before;
      qsort(secs.data(), secs.size(), sizeof secs[0], compare_section_names);
      if (sorted.empty()) {
        for (spec_entry *e = entries; e; e = e->next)
          sorted.push_back(e);
        // qsort copes with an order that is not strict, which this
        // prefix comparison is not.
        qsort(sorted.data(), sorted.size(), sizeof sorted[0], compare_entries_text);
      }
      for (spec_section *s : secs) {
        if (!s->missing)
          continue;
        // Clearing the mark keeps a section that is attached to several lines from being written
        // twice.
        s->missing = 0;
        std::vector<spec_entry *> mine;
        // Under --add-once an entry meant for two missing sections goes only into the one written
        // first.
        for (spec_entry *e : sorted)
          if (!(once && e->placed) && entry_has_section(e, s->name))
            mine.push_back(e);
        // Under --add-once a section whose entries were all written
        // elsewhere would stand empty, so it is left out.
        if (once && mine.empty())
          continue;
        put("\n", 1);
        put(s->name.data(), s->name.size());
        put("\n", 1);
        for (spec_entry *e : mine) {
          put_entry(e);
          e->placed = true;
        }
      }
    }

    // Only the line itself is dropped when deleted; additions attached to it have been written
    // above.
    if (i < nlines && !line.deleted) {
      put(line.start, line.size);
      put("\n", 1);
    }
  }
}

void
output_dirfile(const std::string &name, int nlines, std::vector<line_data> &lines, int n_entries,
               spec_entry *entries, spec_section *sections, const std::string &compression_program)
{
  (void)n_entries;
  (void)sections;
  dir_output out(name);
  out.begin(compression_program);
  write_dirfile_text(nlines, lines, entries,
                     [&out](const char *data, size_t n) { out.put(data, n); });
  out.commit();
}
