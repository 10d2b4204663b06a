#include <gtest/gtest.h>

#include <exception>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "startup.h"
#include "xalloc.h"

namespace {

// Each test runs in a child: the start-up changes the whole process.

// Ends the run as an exception that nothing catches does.
template <typename Exception>
[[noreturn]] void
end_uncaught(const Exception &e)
{
  try {
    throw e;
  } catch (...) {
    std::terminate();
  }
}

TEST(Startup, UncaughtExhaustionIsTheAllocatorsReport)
{
  EXPECT_EXIT(
      {
        startup_program("entrysort");
        end_uncaught(std::bad_alloc());
      },
      testing::ExitedWithCode(1), "^entrysort: memory exhausted\n$");
  EXPECT_EXIT(
      {
        startup_program("keymint");
        end_uncaught(std::length_error("vector::_M_realloc_insert"));
      },
      testing::ExitedWithCode(1), "^keymint: memory exhausted\n$");
}

TEST(Startup, OtherUncaughtExceptionsStillAbort)
{
  EXPECT_DEATH(
      {
        startup_program("info");
        end_uncaught(std::runtime_error("not memory"));
      },
      "not memory");
}

TEST(Startup, FailedNewIsTheAllocatorsReport)
{
  // A real failure of operator new would trip the sanitizers first; the
  // handler it calls is what decides.
  EXPECT_EXIT(
      {
        startup_program("dirkeeper");
        std::new_handler handler = std::get_new_handler();
        if (handler)
          handler();
        exit(2);
      },
      testing::ExitedWithCode(1), "^dirkeeper: memory exhausted\n$");
}

// The status the child ends with: 0 when descriptors 0 and 1, closed
// before the start-up, are /dev/null opened for reading and for writing.
[[noreturn]] void
start_with_input_and_output_closed()
{
  close(0);
  close(1);
  startup_program("info");
  struct stat null_st;
  if (stat("/dev/null", &null_st) != 0)
    exit(3);
  for (int fd = 0; fd <= 1; fd++) {
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_rdev != null_st.st_rdev ||
        (fcntl(fd, F_GETFL) & O_ACCMODE) != (fd == 0 ? O_RDONLY : O_WRONLY))
      exit(4);
  }
  // The next descriptor opened is a new one, not a standard one.
  int fd = open("/dev/null", O_RDONLY);
  exit(fd > 2 ? 0 : 5);
}

TEST(Startup, ClosedStandardDescriptorsAreDevNull)
{
  EXPECT_EXIT(start_with_input_and_output_closed(), testing::ExitedWithCode(0), "");
}

}  // namespace
