#include "openfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"

namespace {

// Only a regular file opens; a FIFO with no writer is refused at once
// instead of holding the caller in open.
TEST(OpenRegular, OnlyRegularFilesOpenAndNothingWaits)
{
  scratch_dir dir;
  std::string file = dir.write("file", "text");
  std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string name;
    int error;  // 0: opens
  } cases[] = {
      {file, 0},
      {dir / "missing", ENOENT},
      {dir.path, EISDIR},
      {fifo, NOT_REGULAR_FILE},
      {"/dev/null", NOT_REGULAR_FILE},
  };
  for (const Case &c : cases) {
    struct stat st;
    int error = 0;
    unique_fd fd = open_regular(c.name.c_str(), &st, &error);
    EXPECT_EQ(fd.valid(), c.error == 0) << c.name;
    if (c.error == 0) {
      EXPECT_EQ(st.st_size, 4) << c.name;
      char buf[8];
      EXPECT_EQ(read(fd.get(), buf, sizeof buf), 4) << c.name;
    } else {
      EXPECT_EQ(error, c.error) << c.name;
    }
  }
  EXPECT_STREQ(open_regular_error_text(NOT_REGULAR_FILE), "not a regular file");
}

}  // namespace
