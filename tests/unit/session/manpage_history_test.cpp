// The manual-page buffer grows as pages are formatted; the histories follow
// its text when it moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "screen/window.h"
#include "session/history.h"
#include "store/files.h"
#include "store/man.h"
#include "store/nodes.h"
#include "support/files.h"

namespace {

struct ManpageHistory : testing::Test {
  scratch_dir dir;
  void TearDown() override { unsetenv("INFO_MAN_COMMAND"); }
  // Ends the copy of the program, which skips destructors: its own
  // scratch directory goes first.
  [[noreturn]] void finish(bool ok)
  {
    std::system(("rm -rf '" + dir.path + "'").c_str());
    exit(ok ? 0 : 1);
  }
};

TEST_F(ManpageHistory, ASecondPageMovesHistoryRecordsToTheNewText)
{
  // In this style the child process starts the test program afresh and runs this test again from
  // its beginning, so it has a scratch directory and script of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Prints a heading and 50 numbered lines, enough text for the page top and point set below.
  std::string fmt = dir.script(
      "fmt", "echo \"page $2\"; i=0; while [ $i -lt 50 ]; do echo line $i; i=$((i+1)); done\n");
  // Formatting the second page must give the window a new record inside the buffer's present text,
  // with the name, page top and point of the old one. The child reports only through its exit
  // status: any condition that fails gives 1.
  EXPECT_EXIT(
      {
        setenv("INFO_MAN_COMMAND", fmt.c_str(), 1);
        window_initialize_windows(80, 24);
        FILE_BUFFER *fb = info_find_file("*manpages*");
        NODE *alpha = get_manpage_node(fb, "alpha");
        if (!alpha)
          finish(false);
        info_set_node_of_window(1, windows, alpha);
        windows->pagetop = 3;
        windows->point = 40;
        NODE *beta = get_manpage_node(fb, "beta");
        NODE *shown = windows->node;
        bool inside = shown->contents >= fb->contents &&
                      shown->contents + shown->nodelen <= fb->contents + fb->filesize;
        finish(beta && shown != alpha && inside && strcmp(shown->nodename, "alpha") == 0 &&
               info_windows[0]->nodes[0] == shown && windows->pagetop == 3 && windows->point == 40);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
