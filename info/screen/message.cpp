// The message buffer, message nodes and the echo area's message stack.
#include "screen/message.h"

#include <cstdlib>
#include <cstring>

#include "screen/display.h"
#include "screen/layout.h"
#include "screen/window.h"
#include "store/text-buffer.h"
#include "terminated-array.h"
#include "xalloc.h"

// The reader's message buffer; owned here, never freed.
static struct text_buffer message_buffer;

namespace {

// The message now shown, owned here, or null when there is none.
NODE *echo_area_node;
// Messages covered by newer ones, oldest first; the index counts those waiting, and each is owned
// by its slot until it is popped.
NODE **old_echo_area_nodes;
int old_echo_area_nodes_index;
int old_echo_area_nodes_slots;

// Frees the text with the node, so a node from string_to_node, whose text belongs to the caller,
// must not come here.
void
free_message_node(NODE *node)
{
  if (!node)
    return;
  free(node->contents);
  free(node);
}

void
show_in_echo_area(NODE *node)
{
  window_set_node_of_window(the_echo_area, node);
  display_update_one_window(the_echo_area);
}

}  // namespace

void
initialize_message_buffer()
{
  // Only the offset goes back; the old bytes stay in the buffer until they are overwritten.
  message_buffer.off = 0;
}

static void
build_message_buffer(const char *format, va_list ap)
{
  text_buffer_vprintf(&message_buffer, format, ap);
}

void
printf_to_message_buffer(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  build_message_buffer(format, ap);
  va_end(ap);
}

NODE *
message_buffer_to_node()
{
  NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  // The copy ends at the first null byte, even when the offset lies beyond it.
  size_t len = message_buffer.base ? strnlen(message_buffer.base, message_buffer.off) : 0;
  char *contents = static_cast<char *>(xmalloc(len + 2));
  if (len)
    memcpy(contents, message_buffer.base, len);
  contents[len] = '\n';
  contents[len + 1] = '\0';
  node->contents = contents;
  // The length counts the added newline but not the null: "abc" gives 4, an empty buffer 1.
  node->nodelen = static_cast<long>(len + 1);
  return node;
}

NODE *
build_message_node(const char *format, va_list ap)
{
  // Messages share the one buffer, so text still being collected with printf_to_message_buffer is
  // lost here unless it was made into a node first.
  initialize_message_buffer();
  build_message_buffer(format, ap);
  return message_buffer_to_node();
}

NODE *
format_message_node(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  NODE *node = build_message_node(format, ap);
  va_end(ap);
  return node;
}

NODE *
string_to_node(char *contents)
{
  NODE *node = static_cast<NODE *>(xzalloc(sizeof(NODE)));
  node->contents = contents;
  node->nodelen = static_cast<long>(strlen(contents) + 1);
  return node;
}

static void
free_echo_area()
{
  free_message_node(echo_area_node);
  echo_area_node = nullptr;
  window_set_node_of_window(the_echo_area, nullptr);
}

void
window_clear_echo_area()
{
  free_echo_area();
  display_update_one_window(the_echo_area);
}

void
vwindow_message_in_echo_area(const char *format, va_list ap)
{
  // The old message is freed before the new one is formatted, so no argument may point into its
  // text.
  free_echo_area();
  echo_area_node = build_message_node(format, ap);
  show_in_echo_area(echo_area_node);
}

void
window_message_in_echo_area(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  vwindow_message_in_echo_area(format, ap);
  va_end(ap);
}

void
message_in_echo_area(const char *format, ...)
{
  if (echo_area_node) {
    append_terminated(old_echo_area_nodes, old_echo_area_nodes_index, old_echo_area_nodes_slots,
                      echo_area_node, 4);
  }
  // The stack owns the node now; left set, this pointer would have the call below free it.
  echo_area_node = nullptr;
  va_list ap;
  va_start(ap, format);
  vwindow_message_in_echo_area(format, ap);
  va_end(ap);
}

void
unmessage_in_echo_area()
{
  free_echo_area();
  if (old_echo_area_nodes_index > 0) {
    echo_area_node = old_echo_area_nodes[--old_echo_area_nodes_index];
    old_echo_area_nodes[old_echo_area_nodes_index] = nullptr;
  }
  // With nothing stacked the node is null and the area is left without a message.
  show_in_echo_area(echo_area_node);
}

int
message_buffer_length_this_line()
{
  // The offset needs its own test, because a reset buffer still holds its old text.
  if (!message_buffer.base || message_buffer.off == 0)
    return 0;
  const char *text = message_buffer.base;
  const char *end = text + strnlen(text, message_buffer.off);
  const char *line = text;
  for (const char *p = text; p < end; p++)
    if (*p == '\n')
      line = p + 1;
  // Columns are counted from the start of the last line: "ab\ncd\t" gives 8, as the tab fills
  // columns 2 to 7.
  return string_width(line, 0);
}

int
pad_to(int count, char *string)
{
  int i = static_cast<int>(strlen(string));
  // At least one blank always follows the text: with a count of 5, "abc" grows to 5 bytes and
  // "abcdef" to 7. Bytes are counted, not columns.
  if (i >= count) {
    string[i++] = ' ';
  } else {
    while (i < count)
      string[i++] = ' ';
  }
  string[i] = '\0';
  return i;
}
