// A document's text through the tag table, the lookup of every tag, its
// menu, cross references and pointers, the indices and the line layout.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/indices.h"
#include "options.h"
#include "screen/layout-map.h"
#include "screen/layout.h"
#include "store/files.h"
#include "store/markup.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/tag-table.h"
#include "xalloc.h"

namespace {

const char path[] = "/nonexistent/fuzz/doc.info";

void
lay_out(NODE *node, size_t width)
{
  WINDOW win{};
  win.width = width;
  win.height = 24;
  win.node = node;
  win.goal_column = static_cast<size_t>(-1);
  calculate_line_starts(&win);
  // The column map of a line in the middle, as moving point builds it.
  win.point = node->nodelen / 2;
  window_compute_line_map(&win);
  free(win.line_starts);
  free(win.log_line_no);
  free(win.line_map.map);
}

void
visit(NODE *node, size_t width)
{
  info_free_references(info_menu_of_node(node));
  info_free_references(info_xrefs_of_node(node));
  for (const char *label : {"Next:", "Prev:", "Up:"})
    info_parse_label(label, node);
  lay_out(node, width);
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
  // The last byte picks the settings, so the layout meets every combination.
  unsigned char knobs = size ? data[size - 1] : 0;
  raw_escapes_p = knobs & 1;
  ISO_Latin_p = (knobs >> 1) & 1;
  size_t width = 10 + (knobs >> 2);

  size_t len = size;
  char *contents = static_cast<char *>(xmalloc(size + 1));
  memcpy(contents, data, size);
  contents[size] = '\0';
  tags_expand_file(path, &contents, &len);

  FILE_BUFFER *fb = make_file_buffer();
  fb->filename = xstrdup("doc");
  fb->fullpath = xstrdup(path);
  fb->contents = contents;
  fb->filesize = len;
  build_tags_and_nodes(fb);

  // A lookup may rebuild the table, so the names are taken first.
  std::vector<std::string> names;
  for (TAG **t = fb->tags; t && *t; t++)
    names.push_back((*t)->nodename);
  for (const std::string &name : names) {
    NODE *node = info_get_node_of_file_buffer(name.c_str(), fb);
    if (node) {
      visit(node, width);
      info_free_node(node);
    }
  }
  info_free_references(info_indices_of_file_buffer(fb));

  NODE whole = {};
  whole.contents = fb->contents;
  whole.nodelen = static_cast<long>(fb->filesize);
  node_set_body_start(&whole);
  visit(&whole, width);

  // What the reader keeps for the next lookup is let go, so that the
  // next input starts afresh and a leak stands out.
  FILE_BUFFER empty = {};
  info_free_references(info_indices_of_file_buffer(&empty));
  char *none = static_cast<char *>(xzalloc(1));
  size_t none_len = 0;
  tags_expand_file(path, &none, &none_len);
  free(none);

  free_file_buffer_tags(fb);
  free(fb->contents);
  free(fb->fullpath);
  free(fb->filename);
  free(fb);
  return 0;
}
