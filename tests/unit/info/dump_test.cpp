/*
 * Dumps a file of 100000 nodes, in which each menu leads to the next node, to show that following
 * menus does not use up the call stack.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dump.h"
#include "support/files.h"
#include "xalloc.h"

namespace {

// A chain of menus far deeper than any call stack would take.
TEST(DumpNodeToStream, ADeepChainOfMenusIsWalkedWithoutRecursion)
{
  const int depth = 100000;
  std::string text = "Deep.\n";
  for (int i = 0; i < depth; i++) {
    text += "\x1f\nFile: deep,  Node: N" + std::to_string(i) + "\n\n";
    if (i + 1 < depth)
      text += "* Menu:\n\n* N" + std::to_string(i + 1) + "::\n";
  }
  scratch_dir dir;
  spill(dir / "deep.info", text);
  std::string out = dir / "out";
  FILE *stream = fopen(out.c_str(), "w");
  ASSERT_NE(stream, nullptr);
  program_name = "info";
  testing::internal::CaptureStderr();
  initialize_dumping();
  EXPECT_TRUE(dump_node_to_stream((dir / "deep.info").c_str(), "N0", stream, 1));
  std::string log = testing::internal::GetCapturedStderr();
  fclose(stream);
  // The output lacks the 6 bytes of "Deep.\n" before the first node and the 2 bytes of separator
  // in front of each node, 200006 bytes in total.
  EXPECT_EQ(slurp(out).size(), text.size() - 6 - 2 * depth);
  EXPECT_NE(log.find("Writing node (deep.info)N99999..."), std::string::npos);
}

}  // namespace
