// A raw index through entrysort's reading, sorting and formatting, with the
// formatted index written to memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entrysort/collate.h"
#include "entrysort/indexify.h"
#include "entrysort/parse.h"
#include "entrysort/sortfile.h"
#include "fatal_guard.h"
#include "xalloc.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  char *text = static_cast<char *>(xmalloc(size + 1));
  memcpy(text, data, size);
  text[size] = '\0';
  init_char_order();
  text_base = text;
  need_initials = 0;
  nlines = size / 50 ? static_cast<long>(size / 50) : 2;
  linearray = static_cast<char **>(xmalloc(nlines * sizeof *linearray));
  char **end = parsefile("fuzz", linearray, text, static_cast<long>(size));
  if (end) {
    long n = end - linearray;
    // Both ways of sorting must cope with any line.
    sort_lines(linearray, n, size & 1);
    char *formatted = nullptr;
    size_t length = 0;
    FILE *out = open_memstream(&formatted, &length);
    if (out) {
      try {
        writelines(linearray, n, out);
      } catch (const fatal_error &) {
      }
      fclose(out);
      free(formatted);
    }
  }
  free(linearray);
  linearray = nullptr;
  free(text);
  return 0;
}
