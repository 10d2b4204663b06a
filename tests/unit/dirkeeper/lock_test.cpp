#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dirkeeper/lock.h"
#include "support/files.h"

namespace {

// Another holder of the lock: a descriptor of the directory of its own.
int
hold_lock(const std::string &dir)
{
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  return fd;
}

TEST(DirLock, WaitsForAnotherHolderAndGivesUp)
{
  scratch_dir dir;
  int other = hold_lock(dir.path);

  dir_lock lock;
  EXPECT_FALSE(lock.acquire(dir / "dir", 50));
  EXPECT_FALSE(lock.held());

  close(other);
  EXPECT_TRUE(lock.acquire(dir / "dir", 50));
  EXPECT_TRUE(lock.held());
  // While it is held, nobody else has it.
  int probe = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0);
  lock.release();
  EXPECT_EQ(flock(probe, LOCK_EX | LOCK_NB), 0);
  close(probe);
}

TEST(DirLock, HeldByAnotherProcessUntilItEnds)
{
  scratch_dir dir;
  int ready[2], finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dir_lock mine;
    char c = mine.acquire(dir / "dir", 1000) && mine.held() ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(finish[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');

  dir_lock lock;
  EXPECT_FALSE(lock.acquire(dir / "dir", 50));
  // The child ends while this run waits, and the lock passes to it.
  ASSERT_EQ(write(finish[1], "x", 1), 1);
  EXPECT_TRUE(lock.acquire(dir / "dir", 10000));
  int status;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  for (int fd : {ready[0], ready[1], finish[0], finish[1]})
    close(fd);
}

TEST(DirLock, ADirectoryThatCannotBeOpenedIsNoObstacle)
{
  scratch_dir dir;
  dir_lock lock;
  EXPECT_TRUE(lock.acquire(dir / "missing/dir", 50));
  EXPECT_FALSE(lock.held());
}

}  // namespace
