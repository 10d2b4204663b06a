/*
 * Checks print_node by comparing what it writes to standard error and what reaches the printer,
 * which the INFO_PRINT_COMMAND environment variable names. A value starting with ">" is a file to
 * write; other values are shell commands fed through a pipe.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dump.h"
#include "store/diag.h"
#include "store/nodes.h"
#include "support/files.h"
#include "xalloc.h"

namespace {

// The node borrows the bytes of text without copying them, so both live in the fixture.
struct PrintNode : testing::Test {
  scratch_dir dir;
  std::string text = "File: doc,  Node: Top,  Up: (dir)\n\nThe text to print.\n";
  NODE node{};
  void SetUp() override
  {
    program_name = "info";
    node.filename = const_cast<char *>("/docs/doc.info");
    node.nodename = const_cast<char *>("Top");
    node.contents = &text[0];
    node.nodelen = text.size();
  }
  void TearDown() override { unsetenv("INFO_PRINT_COMMAND"); }
  std::string print(const std::string &command)
  {
    setenv("INFO_PRINT_COMMAND", command.c_str(), 1);
    testing::internal::CaptureStderr();
    print_node(&node);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(PrintNode, GreaterThanNamesAFileToWrite)
{
  std::string out = dir / "printed";
  EXPECT_EQ(print(">" + out), "info: Printing node (doc.info)Top...\ninfo: Done.\n");
  EXPECT_EQ(slurp(out), text);
}

TEST_F(PrintNode, OtherCommandsReadTheNodeOnTheirInput)
{
  std::string out = dir / "piped";
  EXPECT_EQ(print("cat > '" + out + "'"), "info: Printing node (doc.info)Top...\ninfo: Done.\n");
  EXPECT_EQ(slurp(out), text);
}

TEST_F(PrintNode, FailuresAreReportedInsteadOfDone)
{
  // The first case fails on opening, before the node is announced; the others fail after it.
  // Writes to /dev/full fail for lack of space.
  struct Case {
    std::string command;
    std::string report;
  } cases[] = {
      {">" + (dir / "no/such/dir"), "info: Cannot open pipe to `" + (dir / "no/such/dir") + "'.\n"},
      {"cat >/dev/null; exit 3", "info: Printing node (doc.info)Top...\ninfo: The print command "
                                 "`cat >/dev/null; exit 3' failed.\n"},
      {">/dev/full", "info: Printing node (doc.info)Top...\ninfo: Could not print the node: No "
                     "space left on device\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(print(c.command), c.report) << c.command;
}

TEST_F(PrintNode, ACommandThatStopsReadingDoesNotEndTheReader)
{
  // One mebibyte is more than a pipe normally buffers, so writing goes on after the command has
  // exited. The broken pipe must come back as an error and not end the process by a signal.
  text = "File: doc,  Node: Top\n\n" + std::string(1 << 20, 'x') + "\n";
  // The assignment may have moved the string's buffer, so the pointer and the length are set
  // again.
  node.contents = &text[0];
  node.nodelen = text.size();
  std::string report = print("exit 0");
  EXPECT_NE(report.find("info: Could not print the node: Broken pipe"), std::string::npos)
      << report;
}

}  // namespace
