/*
 * Gives a test a fresh 80 by 24 session whose first window shows a node owned by the fixture. A
 * test then either queues keys for a real read, or has the input line's globals written directly
 * and runs commands on it. Results are read back relative to the answer's start, past the prompt.
 */
#include "echo_support.h"

#include <cstdlib>
#include <cstring>
#include <deque>

#include "keys/keymap.h"
#include "screen/window.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "session/input.h"
#include "support/session.h"

void
EchoTest::SetUp()
{
  // The key maps are built once per process, so a test that rebinds a key has to put the old entry
  // back.
  static bool maps = false;
  if (!maps) {
    setenv("KEYMINT", "/nonexistent/echo-test-keys", 1);
    initialize_info_keymaps();
    maps = true;
  }
  contents = "A node for the echo-area tests.\n";
  for (int i = 0; i < 40; i++)
    contents += "Line of text.\n";
  node = NODE{};
  node.filename = const_cast<char *>("/doc/echo.info");
  node.nodename = const_cast<char *>("Top");
  node.contents = &contents[0];
  node.nodelen = static_cast<long>(contents.size());

  reset_session_state(80, 24);
  window_set_node_of_window(windows, &node);
}

void
EchoTest::TearDown()
{
  // The node dies with the fixture while the windows are global, so no window may go on pointing
  // at it.
  for (WINDOW *w = windows; w; w = w->next)
    if (w->node == &node)
      window_set_node_of_window(w, nullptr);
  EXPECT_EQ(echo_area_is_active, 0);
  echo_area_is_active = 0;
}

void
EchoTest::type(const std::string &keys)
{
  for (char c : keys)
    info_push_typeahead(static_cast<unsigned char>(c));
}

void
EchoTest::edit(const std::string &prompt, const std::string &text, int at)
{
  static std::string kept;
  kept = prompt;
  initialize_input_line(kept.c_str());
  // The text goes in without a length check, so prompt and text together must fit the line.
  memcpy(input_line + input_line_end, text.data(), text.size());
  input_line_end += static_cast<int>(text.size());
  input_line_point = at < 0 ? input_line_end : input_line_beg + at;
  echo_area_initialize_node();
}

std::string
EchoTest::answer()
{
  return std::string(input_line + input_line_beg,
                     static_cast<size_t>(input_line_end - input_line_beg));
}

int
EchoTest::point()
{
  return input_line_point - input_line_beg;
}

REFERENCE **
EchoTest::items(const std::vector<std::string> &labels)
{
  lists.emplace_back();
  pointers.emplace_back();
  std::vector<REFERENCE> &refs = lists.back();
  // The references get their final size before their addresses are taken, since a later resize
  // could move them.
  refs.resize(labels.size());
  for (REFERENCE &r : refs)
    r = REFERENCE{};
  // The labels must outlive the list; a deque never moves its strings.
  static std::deque<std::string> kept;
  std::vector<REFERENCE *> &ptrs = pointers.back();
  for (size_t i = 0; i < labels.size(); i++) {
    kept.push_back(labels[i]);
    refs[i].label = &kept.back()[0];
  }
  for (REFERENCE &r : refs)
    ptrs.push_back(&r);
  ptrs.push_back(nullptr);
  return ptrs.data();
}
