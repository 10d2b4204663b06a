// Completion over a list of labels: the candidates and their common
// prefix, completing reads, completing keys and the listing window.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/motion.h"
#include "echo_support.h"
#include "keys/keymap.h"
#include "screen/window.h"
#include "session/completion.h"
#include "session/echo-area.h"
#include "session/history.h"
#include "store/files.h"
#include "store/nodes.h"
#include "support/session.h"

namespace {

class CompletionTest : public EchoTest {
 protected:
  void TearDown() override
  {
    echo_area_completion_items = nullptr;
    completions_must_be_rebuilt();
    EchoTest::TearDown();
  }
  // As in a session, the window gets a history that owns the record it
  // shows; the record is returned.
  NODE *shown_with_history(WINDOW *window)
  {
    NODE *shown = info_copy_node(&node);
    window_set_node_of_window(window, shown);
    remember_window_and_node(window, shown);
    return shown;
  }
  // Reads with completion over labels, the keys typed ahead.
  std::string read(const std::vector<std::string> &labels, const std::string &keys,
                   int must_complete = 1)
  {
    type(keys);
    char *got = info_read_completing_internal(windows, "Item: ", items(labels), must_complete);
    std::string text = got ? got : "(null)";
    free(got);
    return text;
  }
  // The "*Completions*" listing of labels, its window removed again.
  std::string listing_of(const std::vector<std::string> &labels)
  {
    echo_area_completion_items = items(labels);
    completions_must_be_rebuilt();
    edit("Item: ", "");
    calling_window = windows;
    ea_possible_completions(the_echo_area, 1, '?');
    NODE *listing = possible_completions_output_node;
    if (!listing || !windows->next)
      return "(no listing)";
    // Removing the window frees the listing's node.
    std::string text(listing->contents, listing->nodelen);
    info_delete_window_internal(windows->next);
    echo_area_completions_window = nullptr;
    return text;
  }
  static std::vector<std::string> candidates()
  {
    std::vector<std::string> found;
    for (int i = 0; i < completions_found_index; i++)
      found.push_back(completions_found[i]->label);
    return found;
  }
};

const std::vector<std::string> fruit = {"Apple",         "Apricot",        "Banana",
                                        "Blueberry pie", "Blueberry tart", "Cherry"};

struct BuildCase {
  std::vector<std::string> labels;
  const char *request;
  std::vector<std::string> expected;  // sorted
  const char *prefix;                 // null: no candidate
};

TEST_F(CompletionTest, CandidatesAndTheirCommonPrefix)
{
  const BuildCase cases[] = {
      {fruit, "ap", {"Apple", "Apricot"}, "Ap"},
      {fruit, "APR", {"Apricot"}, "Apricot"},
      {fruit, "blue", {"Blueberry pie", "Blueberry tart"}, "Blueberry "},
      {fruit, "x", {}, nullptr},
      {{"b", "a", "c"}, "", {"a", "b", "c"}, ""},
      {{"Same", "Other", "Same"}, "", {"Other", "Same"}, ""},
      // Labels that differ in case only are both kept; the prefix is taken
      // from the one that begins with the request as typed.
      {{"FOOBAR", "foobaz"}, "foo", {}, "fooba"},
  };
  for (const BuildCase &c : cases) {
    SCOPED_TRACE(c.request);
    echo_area_completion_items = items(c.labels);
    completions_must_be_rebuilt();
    edit("Item: ", c.request);
    build_completions();
    if (!c.expected.empty()) {
      EXPECT_EQ(candidates(), c.expected);
    }
    if (!c.prefix) {
      EXPECT_EQ(completions_found_index, 0);
    } else {
      ASSERT_NE(LCD_completion, nullptr);
      EXPECT_STREQ(LCD_completion->label, c.prefix);
    }
  }
}

TEST_F(CompletionTest, TheCandidatesAreKeptWhileTheAnswerStaysTheSame)
{
  echo_area_completion_items = items(fruit);
  completions_must_be_rebuilt();
  edit("Item: ", "b");
  build_completions();
  REFERENCE *first = completions_found[0];
  completions_found[0] = completions_found[1];  // a recomputation would undo this
  build_completions();
  EXPECT_NE(completions_found[0], first);
  edit("Item: ", "bl");
  build_completions();
  EXPECT_EQ(completions_found_index, 2);
}

struct ReadCase {
  const char *keys;
  int must_complete;
  const char *expected;
};

TEST_F(CompletionTest, CompletingReads)
{
  const ReadCase cases[] = {
      {"ch\r", 1, "Cherry"},      // a unique prefix is completed on acceptance
      {"apple\r", 1, "Apple"},    // letter case as listed
      {"ap\rr\r", 1, "Apricot"},  // "Not complete", then more typing
      {"zz\x7f\x7f"
       "ban\r",
       1, "Banana"},
      {"zz\r\x01\x0b"
       "cherry\r",
       1, "Cherry"},  // "No completions", then edited
      {"\r", 1, ""},
      {"\x87", 1, "(null)"},
      {"zz\r", 0, "zz"},
      {"blue \r", 0, "blue "},          // a blank is inserted, not completed
      {"ap\t\r\x87\x87", 1, "(null)"},  // "Ap" is not complete; aborted
      {"bl\tt\r", 1, "Blueberry tart"},
      {"c\t\r", 1, "Cherry"},
      {"ch\t\r", 0, "Cherry"},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(read(fruit, c.keys, c.must_complete), c.expected);
    EXPECT_EQ(echo_area_completion_items, nullptr);
    EXPECT_EQ(active_window, windows);
  }
}

TEST_F(CompletionTest, ASecondBlankIsInsertedOnlyWhenACandidateGoesOnWithOne)
{
  // "Ice" and "Ice cream": the first blank completes to "Ice", the second
  // goes on with a blank and completes the only candidate left.
  EXPECT_EQ(read({"Ice", "Ice cream", "Tea"}, "i  \r"), "Ice cream");
  // Two candidates that go on differently: the second blank lists them.
  EXPECT_EQ(read(fruit, "blu  p\r"), "Blueberry pie");
  EXPECT_EQ(windows->next, nullptr);
}

TEST_F(CompletionTest, ListingSplitsTheCallingWindowAndTheReadRemovesIt)
{
  // Looks at the listing in the middle of the read.
  struct Peek {
    static void at(WINDOW *, int, unsigned char)
    {
      WINDOW *listing = windows->next;
      ASSERT_NE(listing, nullptr);
      EXPECT_TRUE(completions_window_p(listing));
      EXPECT_EQ(listing, echo_area_completions_window);
      EXPECT_EQ(listing->height, 3u);  // one row of candidates, a header, room
      std::string row;
      for (const char *label : {"Apple", "Apricot", "Banana"})
        row += label + std::string(17 - strlen(label), ' ');
      EXPECT_EQ(std::string(listing->node->contents, listing->node->nodelen),
                "4 completions:\n" + row + "Blueberry pie\n\n");
    }
  };
  static InfoCommand peek = {Peek::at, "peek", nullptr, nullptr};
  KEYMAP_ENTRY saved = echo_area_keymap[0x10];
  echo_area_keymap[0x10] = KEYMAP_ENTRY{KE_COMMAND, &peek};
  EXPECT_EQ(read({"Apple", "Apricot", "Banana", "Blueberry pie"}, "\x7f?\x10\x87\x87"), "(null)");
  echo_area_keymap[0x10] = saved;
  EXPECT_EQ(windows->next, nullptr);
  EXPECT_EQ(windows->node, &node);
  EXPECT_EQ(echo_area_completions_window, nullptr);
}

struct LayoutCase {
  std::vector<std::string> labels;
  std::string expected;
};

TEST_F(CompletionTest, ListingColumns)
{
  const LayoutCase cases[] = {
      // Columns of 20 would fill the 80 columns exactly: one fewer.
      {{"aaaaaaaaaaaaaaa1", "aaaaaaaaaaaaaaa2", "aaaaaaaaaaaaaaa3", "aaaaaaaaaaaaaaa4"},
       "4 completions:\n"
       "aaaaaaaaaaaaaaa1    aaaaaaaaaaaaaaa3    \n"
       "aaaaaaaaaaaaaaa2    aaaaaaaaaaaaaaa4    \n"},
      // Thirteen columns of 6, down the columns; a row that ends early
      // pads its last label.
      {{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "b1", "b2", "b3", "b4", "b5"},
       "14 completions:\n"
       "a1    a3    a5    a7    a9    b2    b4    \n"
       "a2    a4    a6    a8    b1    b3    b5    \n"},
      // Three columns of 25: the last one is not padded.
      {{std::string(21, 'x'), std::string(21, 'y'), std::string(21, 'z')},
       "3 completions:\n" + std::string(21, 'x') + "    " + std::string(21, 'y') + "    " +
           std::string(21, 'z') + "\n"},
      // Two columns of 40 fill the width: one column.
      {{std::string(36, 'p'), std::string(36, 'q')},
       "2 completions:\n" + std::string(36, 'p') + "\n" + std::string(36, 'q') + "\n"},
      {{"one"}, "1 completion:\none    \n"},
  };
  for (const LayoutCase &c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(listing_of(c.labels), c.expected + "\n");
  }
}

// Widths and padding count the columns a label shows, not its bytes.
TEST_F(CompletionTest, ListingColumnsCountWhatTheLabelsShow)
{
  struct ShownCase {
    const char *locale;
    LayoutCase layout;
  };
  const ShownCase cases[] = {
      // The longest label shows seven columns, "a^Abcde": columns of 11,
      // and a row that ends early pads its last label.
      {"C",
       {{"a\x01"
         "bcde",
         "ab", "b"},
        "3 completions:\n"
        "a\x01"
        "bcde    ab         b          \n"}},
      // The ideographs show four columns in six bytes, "Zu" and its mark two
      // in four; columns of 12.
      {"C.UTF-8",
       {{"Zu\xcc\x88", "\xe6\xbc\xa2\xe5\xad\x97", "caf\xc3\xa9", "zzzzzzzz"},
        "4 completions:\n"
        "caf\xc3\xa9        Zu\xcc\x88          zzzzzzzz    \xe6\xbc\xa2\xe5\xad\x97        \n"}},
  };
  for (const ShownCase &c : cases) {
    SCOPED_TRACE(c.layout.expected);
    if (!setlocale(LC_CTYPE, c.locale)) {
      ADD_FAILURE() << "no locale " << c.locale;
      continue;
    }
    std::string listing = listing_of(c.layout.labels);
    setlocale(LC_CTYPE, "C");
    EXPECT_EQ(listing, c.layout.expected + "\n");
  }
}

TEST_F(CompletionTest, ASoleCompletionIsListedOnlyForTheQuestionMark)
{
  echo_area_completion_items = items(fruit);
  completions_must_be_rebuilt();
  edit("Item: ", "ch");
  calling_window = windows;
  possible_completions_output_node = nullptr;
  type("x");  // the note does not wait
  ea_possible_completions(the_echo_area, 1, 0xbf);
  EXPECT_EQ(possible_completions_output_node, nullptr);
  ea_possible_completions(the_echo_area, 1, '?');
  ASSERT_NE(possible_completions_output_node, nullptr);
  ASSERT_NE(windows->next, nullptr);
  info_delete_window_internal(windows->next);
  echo_area_completions_window = nullptr;
}

TEST_F(CompletionTest, ASecondQuestionMarkInARowIsInserted)
{
  EXPECT_EQ(read(fruit, "z??\r", 0), "z?");
}

TEST_F(CompletionTest, ASmallCallingWindowGetsTheListingAndThenItsTextBack)
{
  fresh_windows(80, 7);
  NODE *shown = shown_with_history(windows);
  ASSERT_EQ(windows->height, 5u);
  windows->point = 60;
  windows->pagetop = 2;
  struct Peek {
    static void at(WINDOW *, int, unsigned char)
    {
      EXPECT_EQ(windows->next, nullptr);
      EXPECT_TRUE(completions_window_p(windows));
    }
  };
  static InfoCommand peek = {Peek::at, "peek", nullptr, nullptr};
  KEYMAP_ENTRY saved = echo_area_keymap[0x10];
  echo_area_keymap[0x10] = KEYMAP_ENTRY{KE_COMMAND, &peek};
  EXPECT_EQ(read(fruit, "b?\x10"
                        "an\r"),
            "Banana");
  echo_area_keymap[0x10] = saved;
  EXPECT_EQ(windows->node, shown);
  EXPECT_EQ(windows->point, 60);
  EXPECT_EQ(windows->pagetop, 2);
  EXPECT_EQ(get_info_window_of_window(windows)->nodes_index, 1) << "the listing left the history";
  forget_window_and_nodes(windows);
}

TEST_F(CompletionTest, LabelsEqualButForCaseStaySideBySide)
{
  echo_area_completion_items = items({"foo", "Foo", "foo", "Foo", "fob"});
  completions_must_be_rebuilt();
  edit("Item: ", "fo");
  build_completions();
  EXPECT_EQ(candidates(), (std::vector<std::string>{"fob", "Foo", "foo"}));
  EXPECT_EQ(read({"foo", "Foo"}, "FOO\r"), "Foo");
}

TEST_F(CompletionTest, AByteExactAnswerWinsOverOneEqualButForCase)
{
  const std::vector<std::string> both = {"Alpha", "alpha", "alphabet"};
  EXPECT_EQ(read(both, "alpha\r"), "alpha");
  EXPECT_EQ(read(both, "Alpha\r"), "Alpha");
  EXPECT_EQ(read(both, "ALPHA\r"), "Alpha");  // else the first in order
  EXPECT_EQ(read({"alpha", "Alpha"}, "Alpha\r"), "Alpha");
}

TEST_F(CompletionTest, ManyCandidatesShowProgressAndThenTheLineAgain)
{
  std::vector<std::string> labels;
  for (int i = 0; i < 150; i++)
    labels.push_back("item" + std::to_string(1000 + i));
  echo_area_completion_items = items(labels);
  completions_must_be_rebuilt();
  edit("Item: ", "it");
  echo_area_is_active = 1;
  build_completions();
  echo_area_is_active = 0;
  EXPECT_EQ(completions_found_index, 150);
  EXPECT_STREQ(LCD_completion->label, "item1");
  EXPECT_EQ(the_echo_area->node, &input_line_node);
  EXPECT_EQ(answer(), "it");
}

TEST_F(CompletionTest, AnEmptyListInsistsOnNothing)
{
  EXPECT_EQ(read({}, "free\r"), "free");
}

TEST_F(CompletionTest, AbortPutsBackTheTextOfAWindowThatShowsTheListing)
{
  fresh_windows(80, 7);
  NODE *shown = shown_with_history(windows);
  struct Peek {
    static void at(WINDOW *, int, unsigned char)
    {
      EXPECT_FALSE(completions_window_p(windows));
      EXPECT_EQ(echo_area_is_active, 1);
    }
  };
  static InfoCommand peek = {Peek::at, "peek", nullptr, nullptr};
  KEYMAP_ENTRY saved = echo_area_keymap[0x10];
  echo_area_keymap[0x10] = KEYMAP_ENTRY{KE_COMMAND, &peek};
  EXPECT_EQ(read(fruit, "b?\x87\x10\x87"), "(null)");
  echo_area_keymap[0x10] = saved;
  EXPECT_EQ(windows->node, shown);
  EXPECT_EQ(get_info_window_of_window(windows)->nodes_index, 1) << "the listing left the history";
  forget_window_and_nodes(windows);
}

TEST_F(CompletionTest, APrefixKeepsWholeCharacters)
{
  if (!setlocale(LC_CTYPE, "C.UTF-8"))
    GTEST_SKIP() << "no UTF-8 locale";
  // "\xc3\xa9" and "\xc3\xa8" share their first byte only.
  echo_area_completion_items = items({"caf\xc3\xa9", "caf\xc3\xa8"});
  completions_must_be_rebuilt();
  edit("Item: ", "c");
  build_completions();
  setlocale(LC_CTYPE, "C");
  ASSERT_NE(LCD_completion, nullptr);
  EXPECT_STREQ(LCD_completion->label, "caf");
}

}  // namespace

namespace {

void
to_text_window(WINDOW *, int, unsigned char)
{
  active_window = windows;
}
void
to_echo_area(WINDOW *, int, unsigned char)
{
  active_window = the_echo_area;
}
std::string inner_answer;
WINDOW *listing_during_inner = nullptr;
void
plain_inner_read(WINDOW *window, int, unsigned char)
{
  char *got = info_read_in_echo_area(window, "Inner: ");
  inner_answer = got ? got : "(null)";
  free(got);
  listing_during_inner = echo_area_completions_window;
}

TEST_F(CompletionTest, AReadInsideACompletingReadLeavesItsItemsAndListing)
{
  static InfoCommand leave = {to_text_window, "to-text", nullptr, nullptr};
  static InfoCommand ask = {plain_inner_read, "inner", nullptr, nullptr};
  static InfoCommand back = {to_echo_area, "to-echo", nullptr, nullptr};
  KEYMAP_ENTRY saved_leave = echo_area_keymap[0x0f];
  KEYMAP_ENTRY saved_ask = info_keymap['N'];
  KEYMAP_ENTRY saved_back = info_keymap['E'];
  echo_area_keymap[0x0f] = KEYMAP_ENTRY{KE_COMMAND, &leave};
  info_keymap['N'] = KEYMAP_ENTRY{KE_COMMAND, &ask};
  info_keymap['E'] = KEYMAP_ENTRY{KE_COMMAND, &back};
  // The inner read has no completion: its TAB is a key like any other.
  std::string got = read(fruit, std::string("b?\x0f") + "N" + "x\t\r" + "E" + "\tan\r");
  echo_area_keymap[0x0f] = saved_leave;
  info_keymap['N'] = saved_ask;
  info_keymap['E'] = saved_back;
  EXPECT_EQ(inner_answer, "x\t");
  EXPECT_NE(listing_during_inner, nullptr);
  EXPECT_EQ(got, "Banana");
  EXPECT_EQ(windows->next, nullptr);
  EXPECT_EQ(echo_area_completions_window, nullptr);
}

}  // namespace
