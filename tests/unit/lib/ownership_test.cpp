#include "ownership.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace {

bool
is_open(int fd)
{
  return fcntl(fd, F_GETFD) != -1;
}

int
open_null()
{
  int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  return fd;
}

TEST(UniqueFd, ClosesWhenItDiesAndMovesWithoutClosing)
{
  static_assert(!std::is_copy_constructible<unique_fd>::value, "no copies");
  static_assert(!std::is_copy_assignable<unique_fd>::value, "no copies");
  int fd = open_null();
  {
    unique_fd owner(fd);
    unique_fd moved(std::move(owner));
    EXPECT_FALSE(owner.valid());
    EXPECT_EQ(moved.get(), fd);
    EXPECT_TRUE(is_open(fd));
  }
  EXPECT_FALSE(is_open(fd));
}

TEST(UniqueFd, AssignmentClosesTheOldDescriptor)
{
  int first = open_null(), second = open_null();
  unique_fd owner(first);
  owner = unique_fd(second);
  EXPECT_FALSE(is_open(first));
  EXPECT_EQ(owner.get(), second);
  owner.reset();
  EXPECT_FALSE(is_open(second));
}

TEST(UniqueFd, ReleaseGivesUpAndResetKeepsErrno)
{
  int fd = open_null();
  {
    unique_fd owner(fd);
    EXPECT_EQ(owner.release(), fd);
  }
  EXPECT_TRUE(is_open(fd));
  unique_fd owner(fd);
  errno = ENOENT;
  owner.reset();
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(is_open(fd));
}

TEST(UniqueFd, CloseReportsItsResultOnce)
{
  unique_fd owner(open_null());
  EXPECT_EQ(owner.close(), 0);
  EXPECT_FALSE(owner.valid());
  EXPECT_EQ(owner.close(), 0);
}

bool
blocked(int sig)
{
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  return sigismember(&mask, sig) == 1;
}

TEST(SignalMaskGuard, BlocksWhileItLivesThenRestores)
{
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  ASSERT_FALSE(blocked(SIGUSR1));
  {
    signal_mask_guard block(usr1);
    EXPECT_TRUE(blocked(SIGUSR1));
    {
      signal_mask_guard again(usr1);
    }
    EXPECT_TRUE(blocked(SIGUSR1)) << "an inner guard keeps the outer block";
  }
  EXPECT_FALSE(blocked(SIGUSR1));
}

int usr2_seen = 0;

void
count_usr2(int)
{
  usr2_seen++;
}

TEST(SignalActionGuard, HandlesWhileItLivesThenPutsTheOldBack)
{
  signal_action_guard outer(SIGUSR2, count_usr2);
  {
    signal_action_guard ignore(SIGUSR2, SIG_IGN);
    raise(SIGUSR2);
    EXPECT_EQ(usr2_seen, 0);
  }
  raise(SIGUSR2);
  EXPECT_EQ(usr2_seen, 1);
}

TEST(SpawnActions, InitialisedAndUsable)
{
  spawn_actions actions;
  ASSERT_EQ(actions.error(), 0);
  EXPECT_EQ(posix_spawn_file_actions_addclose(actions.get(), 5), 0);
}

}  // namespace
