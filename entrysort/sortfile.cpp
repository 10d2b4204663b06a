#include "sortfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "diag.h"
#include "i18n.h"
#include "indexify.h"
#include "openfile.h"
#include "outfile.h"
#include "ownership.h"
#include "parse.h"
#include "xalloc.h"

namespace {
struct free_deleter {
  void operator()(void *p) const { free(p); }
};

// The current file's text and lines live only while it is sorted.
struct current_file {
  ~current_file()
  {
    free(linearray);
    linearray = nullptr;
    nlines = 0;
    text_base = nullptr;
  }
};
}  // namespace

void
sort_lines(char **lines, long n, bool prepare)
{
  // Without memory for the keys the sort still completes, only slower.
  std::unique_ptr<lineinfo, free_deleter> info(
      prepare ? static_cast<lineinfo *>(malloc(n * sizeof(lineinfo))) : nullptr);
  if (!info) {
    std::sort(lines, lines + n,
              [](const char *a, const char *b) { return compare_full(a, b) < 0; });
    return;
  }
  lineinfo *li = info.get();
  for (long i = 0; i < n; i++)
    prepare_line(&li[i], lines[i]);
  std::sort(li, li + n,
            [](const lineinfo &a, const lineinfo &b) { return compare_prepared(&a, &b) < 0; });
  for (long i = 0; i < n; i++)
    lines[i] = li[i].text;
}

// Reads up to TOTAL bytes of FILE into DATA; returns the count read.
static long
read_whole(const char *file, char *data, long total)
{
  struct stat st;
  int error = 0;
  unique_fd fd = open_regular(file, &st, &error);
  if (!fd.valid())
    fatal(_("failure reopening %s"), file);
  long got = 0;
  while (got < total) {
    ssize_t n = read(fd.get(), data + got, total - got);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // A read error must not pass for the end of the index.
      pfatal_with_name(file);
    }
    if (n == 0)
      break;
    got += n;
  }
  return got;
}

void
sort_in_core(const char *file, int total, const char *outfile)
{
  std::unique_ptr<char, free_deleter> buffer(
      static_cast<char *>(xmalloc(static_cast<size_t>(total) + 1)));
  char *data = buffer.get();
  long size = read_whole(file, data, total);
  data[size] = '\0';

  if (size > 0 && data[0] != '\\' && data[0] != '@') {
    error(_("%s: not a scrivel index file"), file);
    return;
  }

  init_char_order();
  current_file current;
  text_base = data;

  nlines = total / 50;
  if (nlines == 0)
    nlines = 2;
  linearray = static_cast<char **>(xmalloc(nlines * sizeof *linearray));
  char **end = parsefile(file, linearray, data, size);
  if (!end) {
    error(_("%s: not a scrivel index file"), file);
    return;
  }
  long n = end - linearray;

  sort_lines(linearray, n, true);

  FILE *out = output_open(outfile);
  writelines(linearray, n, out);
  output_close(out);
}
