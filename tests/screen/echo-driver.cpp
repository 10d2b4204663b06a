// The reader's session with three keys that ask questions in the echo
// area, for the screen cases of the line reader.  Not installed.
//
//   echo-driver FILE
//
// Keys in the text windows, besides the usual ones: "g" reads a line
// ("Line: "), "m" insists on one of the Top node's menu items ("Item: "),
// "f" offers them and accepts anything ("Any: ").  The echo area then shows
// "Answer: [TEXT]"; an aborted read reports "Quit".
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "keys/keymap.h"
#include "screen/message.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/session.h"
#include "store/diag.h"
#include "store/files.h"
#include "store/nodes.h"
#include "store/references.h"
#include "store/scan.h"
#include "xalloc.h"

namespace {

REFERENCE **menu = nullptr;

void
show_answer(WINDOW *window, char *answer)
{
  if (!answer) {
    info_abort_key(window, 1, 0);
    return;
  }
  window_message_in_echo_area("Answer: [%s]", answer);
  free(answer);
}

void
ask_line(WINDOW *window, int, unsigned char)
{
  show_answer(window, info_read_in_echo_area(window, "Line: "));
}

void
ask_item(WINDOW *window, int, unsigned char)
{
  show_answer(window, info_read_completing_in_echo_area(window, "Item: ", menu));
}

void
ask_any(WINDOW *window, int, unsigned char)
{
  show_answer(window, info_read_maybe_completing(window, "Any: ", menu));
}

InfoCommand ask_line_command = {ask_line, "ask-line", nullptr, nullptr};
InfoCommand ask_item_command = {ask_item, "ask-item", nullptr, nullptr};
InfoCommand ask_any_command = {ask_any, "ask-any", nullptr, nullptr};

void
bind(unsigned char key, InfoCommand *command)
{
  info_keymap[key].type = KE_COMMAND;
  info_keymap[key].function = command;
}

}  // namespace

int
main(int argc, char **argv)
{
  program_name = "info";
  setlocale(LC_ALL, "");
  init_messages();
  if (argc != 2) {
    fprintf(stderr, "usage: echo-driver FILE\n");
    return 2;
  }
  NODE *node = info_get_node(argv[1], "Top", NODE_SCAN_DEFAULT);
  if (!node) {
    fprintf(stderr, "echo-driver: no Top node in %s\n", argv[1]);
    return 2;
  }
  menu = info_menu_of_node(node);
  initialize_info_session(node, 1);
  bind('g', &ask_line_command);
  bind('m', &ask_item_command);
  bind('f', &ask_any_command);
  display_startup_message_and_start();
  return 0;
}
