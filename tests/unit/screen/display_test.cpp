/*
 * These tests run the window display against a test terminal that spells out what it is sent, such
 * as "<21;0>" for a move to row 21, column 0, and compare that text and the image in the_display
 * with what is expected. The Screen fixture draws 60 lines once, so that a test begins with an
 * image equal to the terminal. It then changes the node, the page top or a flag and captures a
 * single update with output_of. Windows, image, echo area and input stream are globals, so a test
 * that redirects one puts it back. Further tests cover message nodes, the message buffer and the
 * wrap toggle.
 */
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "screen/display.h"
#include "screen/message.h"
#include "screen/window.h"
#include "session/input.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

// An 80x24 screen on the readable test terminal showing 60 short lines.
struct Screen : testing::Test {
  void SetUp() override
  {
    use_test_terminal("scrtest");
    fresh_windows(80, 24);
    display_initialize_display(80, 24);
    node = std::make_unique<TestNode>(numbered_lines(60));
    window_set_node_of_window(windows, node.get() ? &node->node : nullptr);
    // The first drawing goes into a capture that nobody reads, so that a test sees only what its
    // own updates send.
    OutputCapture first;
    display_update_display(windows);
  }
  // The window holds a pointer into this node, so the fixture keeps it alive while a test body
  // runs.
  std::unique_ptr<TestNode> node;
};

TEST_F(Screen, FirstUpdateDrawsRowsAndInverseModeLine)
{
  // The flag alone would send nothing, since the image already matches; clearing the image as well
  // makes each row differ.
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  display_clear_display(the_display);
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(sent.find("<0;0>line 0"), 0u);
  EXPECT_NE(sent.find("<21;0>line 21"), std::string::npos);
  EXPECT_EQ(sent.find("line 22"), std::string::npos);
  EXPECT_NE(sent.find("<22;0><mr>-----Info: (sample.info)Top, 60 lines --Top--"),
            std::string::npos);
  EXPECT_TRUE(the_display[22]->inverse);
  EXPECT_EQ(windows->flags & WINDOW_NEEDS_UPDATE, 0);
}

TEST_F(Screen, UnchangedWindowWritesNothing)
{
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  EXPECT_EQ(output_of([] { display_update_display(windows); }), "");
}

TEST_F(Screen, OneLineScrollWritesOneNewRow)
{
  // The page top moves first and the scroll then brings the image into step with it: rows 1 to 21
  // go up by one. The line is deleted at row 0 and a blank one inserted at row 21, which keeps the
  // mode line on row 22, and the update has only row 21 and the mode line left to write.
  windows->pagetop = 1;
  windows->flags |= WINDOW_NEEDS_UPDATE;
  std::string sent = output_of([] {
    display_scroll_display(1, 22, -1);
    display_update_display(windows);
  });
  EXPECT_EQ(sent, "<0;0><DL1><21;0><AL1>"
                  "<21;0>line 22"
                  "<22;0><mr>" +
                      std::string(windows->modeline) + "<me>");
}

TEST_F(Screen, WithoutLineScrollingRowsAreRewritten)
{
  // This terminal offers no way to move lines, so the scroll must leave the image alone as well.
  // Had the image moved without the terminal, the update would take the old rows for correct ones.
  use_test_terminal("scrtest-flat");
  windows->pagetop = 1;
  windows->flags |= WINDOW_NEEDS_UPDATE;
  EXPECT_EQ(output_of([] { display_scroll_display(1, 22, -1); }), "");
  EXPECT_STREQ(the_display[0]->text, "line 0");
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_NE(sent.find("<0;0>line 1"), std::string::npos);
  EXPECT_NE(sent.find("<21;0>line 22"), std::string::npos);
}

TEST_F(Screen, ScrollMovesTheImage)
{
  // The end row is not part of the block: rows 5 to 9 move to 2 to 6, and rows 7 to 9, which
  // nothing replaces, become empty in the image.
  display_scroll_display(5, 10, -3);
  EXPECT_STREQ(the_display[2]->text, "line 5");
  EXPECT_STREQ(the_display[6]->text, "line 9");
  EXPECT_STREQ(the_display[7]->text, "");
  EXPECT_STREQ(the_display[9]->text, "");
}

TEST_F(Screen, ShorterTextErasesOnlyRowsThatShowSomething)
{
  TestNode two("a\nb\n");
  window_set_node_of_window(windows, &two.node);
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(sent.find("<0;0>a<ce><1;0>b<ce><2;0><ce>"), 0u);
  EXPECT_NE(sent.find("<21;0><ce>"), std::string::npos);
  EXPECT_EQ(the_display[21]->textlen, 0);
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  EXPECT_EQ(output_of([] { display_update_display(windows); }), "");
  // The node is local to the test, so the window lets go of it before it is destroyed.
  window_set_node_of_window(windows, nullptr);
}

TEST_F(Screen, UnchangedColourRowsAreNotSentAgain)
{
  TestNode coloured("plain\n\033[1mbold\033[0m text\nplain\n");
  window_set_node_of_window(windows, &coloured.node);
  output_of([] { display_update_display(windows); });
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  EXPECT_EQ(output_of([] { display_update_display(windows); }), "");
  // A changed line over a colour row still erases the row first.
  TestNode changed("plain\nbold text\nplain\n");
  window_set_node_of_window(windows, &changed.node);
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(sent.find("<1;0><ce><1;0>bold text"), 0u) << sent;
  window_set_node_of_window(windows, nullptr);
}

TEST_F(Screen, AttributesAreResetAfterARowWithColourBeforeItsClear)
{
  TestNode coloured("plain\n\033[41mred, never reset\nplain\n");
  window_set_node_of_window(windows, &coloured.node);
  std::string sent = output_of([] { display_update_display(windows); });
  // The reset has to come before the move to the next row, or the red background would spread to
  // what is drawn or cleared there.
  size_t row = sent.find("<1;0>\033[41mred, never reset<me><2;0>plain");
  EXPECT_NE(row, std::string::npos) << sent;
  // Rows without a colour sequence send no reset: the next ends the mode line.
  EXPECT_EQ(sent.find("<me>", sent.find("<2;0>")), sent.find("<me>", sent.find("<mr>"))) << sent;
  // A changed row over it is erased with the colour already off.
  TestNode changed("plain\nplain\nplain\n");
  window_set_node_of_window(windows, &changed.node);
  sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(sent.find("<1;0><ce><1;0>plain"), 0u) << sent;
  window_set_node_of_window(windows, nullptr);
}

TEST_F(Screen, ModeLineRowIsErasedBeforeText)
{
  window_make_window(nullptr);  // mode line of the upper window on row 11
  output_of([] { display_update_display(windows); });
  // The upper window gets the space back, and row 11 turns from an inverse mode line into text.
  // The clear comes before the text so that no inverse cells remain.
  window_delete_window(windows->next);
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_NE(sent.find("<11;0><ce><11;0>line 11"), std::string::npos);
}

TEST_F(Screen, TypedAheadKeyStopsTheUpdateAfterOneLine)
{
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  display_clear_display(the_display);
  int keys[2];
  // A pipe with one unread byte stands for a key typed during the update.
  ASSERT_EQ(pipe(keys), 0);
  ASSERT_EQ(write(keys[1], "x", 1), 1);
  FILE *saved = info_input_stream;
  info_input_stream = fdopen(keys[0], "r");
  std::string sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(display_was_interrupted_p, 1);
  EXPECT_TRUE(windows->flags & WINDOW_NEEDS_UPDATE);
  // With the key still waiting, rows are not moved either.
  EXPECT_EQ(output_of([] { display_scroll_display(1, 22, -1); }), "");
  EXPECT_STREQ(the_display[0]->text, "line 0");
  unsigned char key = 0;
  // The interrupted update has not swallowed the key. Taking it here leaves no input waiting, so
  // that the later update can run to its end.
  EXPECT_TRUE(info_get_key_from_typeahead(&key));
  EXPECT_EQ(key, 'x');
  // Closing the stream also closes keys[0], which fdopen took over; only the writing end needs a
  // close of its own.
  fclose(info_input_stream);
  close(keys[1]);
  info_input_stream = saved;
  EXPECT_EQ(sent.find("<0;0>line 0"), 0u) << sent;
  EXPECT_EQ(sent.find("line 1"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("<mr>"), std::string::npos) << sent;
  // The next pass draws the rest from where the image stands.
  sent = output_of([] { display_update_display(windows); });
  EXPECT_EQ(sent.find("line 0"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("<1;0>line 1"), 0u) << sent;
  EXPECT_NE(sent.find("<22;0><mr>"), std::string::npos) << sent;
}

TEST_F(Screen, InhibitedDisplayDrawsNothing)
{
  window_mark_chain(windows, WINDOW_NEEDS_UPDATE);
  display_clear_display(the_display);
  display_inhibited = 1;
  std::string sent = output_of([] { display_update_display(windows); });
  // Set back before the checks, since the flag is global and would silence the updates of later
  // tests. An inhibited update counts as interrupted and keeps the window marked, so the drawing
  // is put off and not lost.
  display_inhibited = 0;
  EXPECT_EQ(sent, "");
  EXPECT_EQ(display_was_interrupted_p, 1);
  EXPECT_TRUE(windows->flags & WINDOW_NEEDS_UPDATE);
}

TEST_F(Screen, CursorIsClampedIntoItsWindow)
{
  windows->point = 10 * 7 + 49 * 8;  // line 59, far below the last row
  EXPECT_EQ(output_of([] { display_cursor_at_point(windows); }), "<21;0>");
}

TEST_F(Screen, EchoAreaMessagesPushAndPop)
{
  // The first call sets the message and the second pushes another over it. The first pop writes
  // "Welcome 5" again and clears the rest, because "gzip -d..." was one column longer; the second
  // leaves the area empty.
  EXPECT_EQ(output_of([] { window_message_in_echo_area("Welcome %d", 5); }), "<23;0>Welcome 5");
  EXPECT_EQ(output_of([] { message_in_echo_area("%s...", "gzip -d"); }), "<23;0>gzip -d...");
  EXPECT_EQ(output_of([] { unmessage_in_echo_area(); }), "<23;0>Welcome 5<ce>");
  EXPECT_EQ(output_of([] { unmessage_in_echo_area(); }), "<23;0><ce>");
  EXPECT_EQ(the_echo_area->node, nullptr);
  output_of([] {
    for (int i = 0; i < 5; i++)
      message_in_echo_area("m%d", i);
    for (int i = 0; i < 5; i++)
      unmessage_in_echo_area();
    window_clear_echo_area();
  });
  EXPECT_EQ(the_echo_area->node, nullptr);
}

TEST(Messages, NodesFromTheBuffer)
{
  NODE *node = format_message_node("%s", "fourteen chars");
  // The 14 characters and the newline added to them are counted, the NUL after them is not. The
  // contents are the caller's to free, apart from the node.
  EXPECT_EQ(node->nodelen, 15);
  EXPECT_EQ(std::string(node->contents, 16), std::string("fourteen chars\n\0", 16));
  EXPECT_EQ(node->nodename, nullptr);
  free(node->contents);
  free(node);

  char ten[] = "0123456789";
  // This node borrows the caller's buffer: the contents are the same pointer, so only the node is
  // freed. Its length of 11 is the ten digits and one more.
  NODE *shared = string_to_node(ten);
  EXPECT_EQ(shared->nodelen, 11);
  EXPECT_EQ(shared->contents, ten);
  free(shared);
}

TEST(Messages, WidthOfTheLastLine)
{
  initialize_message_buffer();
  EXPECT_EQ(message_buffer_length_this_line(), 0);
  printf_to_message_buffer("first line\n%s", "ninechars");
  EXPECT_EQ(message_buffer_length_this_line(), 9);
  initialize_message_buffer();
  // The TAB runs from column 1 to the stop at 8, and "b" makes the width 9.
  printf_to_message_buffer("a\tb");
  EXPECT_EQ(message_buffer_length_this_line(), 9);
}

TEST(Messages, PadTo)
{
  char buf[32] = "abcde";
  EXPECT_EQ(pad_to(20, buf), 20);
  EXPECT_EQ(std::string(buf), "abcde" + std::string(15, ' '));
  char small[8] = "abcde";
  // Text already past the wanted column still gets one blank, so that it stays apart from what
  // follows: 5 characters padded to 3 give 6.
  EXPECT_EQ(pad_to(3, small), 6);
  EXPECT_STREQ(small, "abcde ");
}

}  // namespace

namespace {

TEST(WrapToggle, MovesRowsThatKeptTheirLines)
{
  use_test_terminal("scrtest");
  fresh_windows(80, 24);
  display_initialize_display(80, 24);
  std::string text = "short 0\nshort 1\nshort 2\n" + std::string(100, 'x') + "\n";
  for (int i = 4; i < 40; i++)
    text += "short " + std::to_string(i) + "\n";
  TestNode n(text);
  window_set_node_of_window(windows, &n.node);
  output_of([] { display_update_display(windows); });
  // The 100 x's need two rows of the 80-column window, 79 and 21, so the 40 lines of text make 41
  // on the screen.
  ASSERT_EQ(windows->line_count, 41u);
  std::string sent = output_of([] {
    window_toggle_wrap(windows);
    display_update_display(windows);
  });
  EXPECT_EQ(windows->line_count, 40u);
  // The rows below the long line move up by one through the terminal.
  EXPECT_NE(sent.find("<DL1>"), std::string::npos) << sent;
  // "short 10" goes from row 11 to row 10 by the line deletion alone and is not sent again, while
  // "short 21" comes into view on row 21 and has to be written.
  EXPECT_EQ(sent.find("short 10"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<3;0>" + std::string(79, 'x') + "$"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<21;0>short 21"), std::string::npos) << sent;
  EXPECT_STREQ(the_display[10]->text, "short 10");
  window_set_node_of_window(windows, nullptr);
}

}  // namespace
