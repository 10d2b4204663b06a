/*
 * Tests the types that own a descriptor, a blocked signal, a signal handler, spawn actions or a
 * child process, mostly by asking the system what is left once the owner is moved, reset or
 * destroyed. Small helpers ask whether a descriptor is open, a signal blocked or a child reaped.
 * The child process tests start real shells, talk to them through pipes and read those pipes to
 * the end before waiting. Signal state and standard input belong to the whole test process, so
 * tests that change them must put them back.
 */
#include "ownership.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/time.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

#include "support/files.h"

namespace {

// F_GETFD changes nothing on the descriptor, but a failed call sets errno, so a test that checks
// errno must do so before calling this.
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
  // Two owners of one number would close it twice, and the second close could hit a descriptor
  // opened in between.
  static_assert(!std::is_copy_constructible<unique_fd>::value, "no copies");
  static_assert(!std::is_copy_assignable<unique_fd>::value, "no copies");
  int fd = open_null();
  {
    unique_fd owner(fd);
    unique_fd moved(std::move(owner));
    // The moved-from owner must be empty, or its destructor would close the descriptor again.
    EXPECT_FALSE(owner.valid());
    EXPECT_EQ(moved.get(), fd);
    EXPECT_TRUE(is_open(fd));
  }
  // Nothing is opened since the block began, so the number can't have been given out again.
  EXPECT_FALSE(is_open(fd));
}

TEST(UniqueFd, AssignmentClosesTheOldDescriptor)
{
  int first = open_null(), second = open_null();
  unique_fd owner(first);
  // The temporary gives up second in the move; if it didn't, its destructor would close the
  // descriptor owner now holds.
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
  // Takes the released descriptor up again, so that it is closed and serves the errno check too.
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
  // An empty owner has nothing to close and reports 0, not an error.
  EXPECT_EQ(owner.close(), 0);
}

bool
blocked(int sig)
{
  sigset_t mask;
  // With a null new set the call only reads the current mask, and its first argument has no
  // effect.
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
      // SIGUSR1 is already blocked when this guard starts, so at its end it must restore the mask
      // it found and not simply unblock the signal.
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
  usr2_seen = 0;
  // Stays in place to the end of the test, since the default action of SIGUSR2 would end the
  // process.
  signal_action_guard outer(SIGUSR2, count_usr2);
  {
    signal_action_guard ignore(SIGUSR2, SIG_IGN);
    raise(SIGUSR2);
    EXPECT_EQ(usr2_seen, 0);
  }
  // raise returns only after the handler has run, so the count can be read at once. It stays 0 if
  // the inner guard fails to put count_usr2 back.
  raise(SIGUSR2);
  EXPECT_EQ(usr2_seen, 1);
}

TEST(SpawnActions, InitialisedAndUsable)
{
  spawn_actions actions;
  ASSERT_EQ(actions.error(), 0);
  // This only records an action for a later spawn, so descriptor 5 need not be open.
  EXPECT_EQ(posix_spawn_file_actions_addclose(actions.get(), 5), 0);
}

// Everything the descriptor gives until its end.
std::string
read_all(int fd)
{
  std::string text;
  char buf[512];
  for (;;) {
    // An interrupted read is tried again; the end of the input, or another error, returns what has
    // been gathered. On a pipe the end comes only when no process holds the write end.
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
      text.append(buf, n);
    else if (n == 0 || errno != EINTR)
      return text;
  }
}

// Starts "sh -c SCRIPT" with the streams given.
int
start_shell(child_process &child, const char *script, child_stream in, child_stream out,
            child_stream err)
{
  char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), const_cast<char *>(script),
                  nullptr};
  // The true asks for a search of PATH, which the bare name "sh" needs.
  return child.start("sh", argv, true, in, out, err);
}

// Whether PID is gone: neither running nor left to reap. Asking never
// reaps it, so the owner's own wait is what is seen.
bool
reaped(pid_t pid)
{
  siginfo_t info;
  errno = 0;
  // A child that still runs makes waitid return 0, because of WNOHANG, and so counts as not
  // reaped.
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

TEST(ChildProcess, OutputAndErrorsOnPipesAndTheExitStatus)
{
  child_process child;
  ASSERT_EQ(start_shell(child, "echo out; echo err >&2; exit 3", child_stream::null(),
                        child_stream::pipe(), child_stream::pipe()),
            0);
  ASSERT_TRUE(child.running());
  EXPECT_FALSE(child.input().valid());
  // Reading one pipe to its end before the other works because the script writes so little. A
  // child that filled the error pipe would block, and so would this read.
  EXPECT_EQ(read_all(child.output().get()), "out\n");
  EXPECT_EQ(read_all(child.errors().get()), "err\n");
  int status = -1;
  ASSERT_TRUE(child.wait(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_FALSE(child.running());
  EXPECT_FALSE(child.output().valid());
  // Cleared so that ECHILD can only come from the second wait.
  errno = 0;
  EXPECT_FALSE(child.wait(&status)) << "nothing is waited for twice";
  EXPECT_EQ(errno, ECHILD);
}

TEST(ChildProcess, InputPipeEndsWhenTheParentCloses)
{
  child_process child;
  ASSERT_EQ(start_shell(child, "cat; echo done", child_stream::pipe(), child_stream::pipe(),
                        child_stream::inherited()),
            0);
  ASSERT_EQ(write(child.input().get(), "text\n", 5), 5);
  // cat ends only when the write end is closed; without this the read below would never finish.
  child.input().reset();
  EXPECT_EQ(read_all(child.output().get()), "text\ndone\n");
  EXPECT_TRUE(child.wait(nullptr));
}

TEST(ChildProcess, StreamsGoWhereTheyAreSent)
{
  int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  struct {
    child_stream in, err;
    const char *expected;
  } cases[] = {
      {child_stream::null(), child_stream::null(), "/dev/null\n/dev/null\n"},
      {child_stream::descriptor(file), child_stream::pipe(), "/dev/null\npipe:\n"},
  };
  for (auto &c : cases) {
    child_process child;
    // For a pipe the link reads "pipe:[number]", and cut drops the part that changes from run to
    // run. "/dev/null" has no bracket and passes whole.
    ASSERT_EQ(start_shell(child, "readlink /proc/self/fd/0; readlink /proc/self/fd/2 | cut -d[ -f1",
                          c.in, child_stream::pipe(), c.err),
              0);
    EXPECT_EQ(read_all(child.output().get()), c.expected);
  }
  EXPECT_TRUE(is_open(file)) << "a descriptor handed over stays the parent's";
  close(file);
}

TEST(ChildProcess, AStandardDescriptorHandedOverIsNotClobbered)
{
  // With descriptor 0 closed a file opened for the child's output lands on
  // it, and putting the input pipe on 0 must not take its place.
  scratch_dir dir;
  std::string name = dir / "output";
  // The copy is numbered 3 or higher, clear of the standard streams, and closes on exec, so the
  // child doesn't get it.
  int saved = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
  ASSERT_GE(saved, 0);
  close(STDIN_FILENO);
  unique_fd file(open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  // Stays -1 if the file doesn't land on 0, which the check at the end then reports. From the
  // close above to the dup2 below nothing may leave the test early, or standard input would stay
  // closed.
  int e = -1;
  if (file.get() == STDIN_FILENO) {
    child_process child;
    e = start_shell(child, "cat", child_stream::pipe(), child_stream::descriptor(file.get()),
                    child_stream::null());
    if (e == 0) {
      (void)!write(child.input().get(), "in\n", 3);
      // cat ends only at the end of its input, and the test doesn't close the pipe itself: it
      // relies on wait doing so before it blocks.
      child.wait(nullptr);
    }
  }
  int landed = file.get();
  // The file goes first: closed after the old input is back, it would close
  // that, and the tests after this one would run without standard input.
  file.reset();
  dup2(saved, STDIN_FILENO);
  close(saved);
  EXPECT_EQ(e, 0) << "the file landed on " << landed;
  EXPECT_EQ(slurp(name), "in\n");
}

TEST(ChildProcess, AProgramThatCannotRunLeavesNothing)
{
  struct {
    const char *program;
    bool search_path;
    int error;
  } cases[] = {
      {"/nonexistent/program", false, ENOENT},
      {"no-such-program-anywhere", true, ENOENT},
      // Without the search a bare name is a file in the current directory.
      {"sh", false, ENOENT},
  };
  for (auto &c : cases) {
    // open gives the lowest free number, so once closed this is the number the next descriptor
    // opened would take. If it is open after the failed start, a pipe was left behind. The child
    // object is still alive at that check, so start itself must have cleaned up.
    int probe = open_null();
    close(probe);
    child_process child;
    char *argv[] = {const_cast<char *>(c.program), nullptr};
    EXPECT_EQ(child.start(c.program, argv, c.search_path, child_stream::pipe(),
                          child_stream::pipe(), child_stream::pipe()),
              c.error)
        << c.program;
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.output().valid());
    EXPECT_FALSE(is_open(probe)) << "no pipe is left open after " << c.program;
  }
}

TEST(ChildProcess, ParentEndsAreNotInheritedByLaterChildren)
{
  // Were the first child's input inherited by the second, it would see the
  // end of its input only when the second ends.
  child_process reader, sleeper;
  ASSERT_EQ(
      start_shell(reader, "cat", child_stream::pipe(), child_stream::pipe(), child_stream::null()),
      0);
  // With exec the shell becomes sleep, so the kill below hits the sleeping process itself and
  // leaves no sleep behind.
  ASSERT_EQ(start_shell(sleeper, "exec sleep 5", child_stream::null(), child_stream::null(),
                        child_stream::null()),
            0);
  // The sleeper runs for 5 seconds: a reader whose input it had inherited would finish after about
  // that time, over the limit of 4.
  auto start = std::chrono::steady_clock::now();
  reader.input().reset();
  EXPECT_EQ(read_all(reader.output().get()), "");
  EXPECT_TRUE(reader.wait(nullptr));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  int status;
  // Ends the sleeper at once; the SIGKILL status shows that it hadn't finished by itself.
  ASSERT_TRUE(sleeper.kill_and_wait(&status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

TEST(ChildProcess, ReapedWhenItDiesAndOnlyByItsLastOwner)
{
  static_assert(!std::is_copy_constructible<child_process>::value, "no copies");
  pid_t pid;
  {
    child_process child;
    ASSERT_EQ(start_shell(child, "exit 0", child_stream::null(), child_stream::pipe(),
                          child_stream::null()),
              0);
    // Taken before the moves, as the object moved from no longer has the child.
    pid = child.pid();
    child_process moved(std::move(child));
    EXPECT_FALSE(child.running());
    EXPECT_EQ(moved.pid(), pid);
    child_process assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.pid(), pid);
    // Both emptied objects and the last owner are alive here, and none may have waited for the
    // child yet. Leaving the block destroys all three, and the one that holds the child reaps it.
    EXPECT_FALSE(reaped(pid));
  }
  EXPECT_TRUE(reaped(pid));
}

// An empty handler is needed: the default action of SIGALRM would end the process, and an ignored
// signal would not interrupt a wait.
void
ignore_alarm(int)
{}

TEST(ChildProcess, WaitGoesOnWhenASignalInterruptsIt)
{
  signal_action_guard alarm(SIGALRM, ignore_alarm);
  child_process child;
  ASSERT_EQ(start_shell(child, "sleep 0.3; exit 5", child_stream::null(), child_stream::null(),
                        child_stream::null()),
            0);
  // Fires once, after 50 ms, while the shell still sleeps for 300 ms; the zero interval keeps it
  // from repeating.
  struct itimerval soon = {{0, 0}, {0, 50000}};
  setitimer(ITIMER_REAL, &soon, nullptr);
  int status = -1;
  EXPECT_TRUE(child.wait(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status;
}

TEST(ChildProcess, AnIgnoredSigchldStillLeavesTheStatusToItsOwner)
{
  // While SIGCHLD is ignored the system normally discards the status of ended children and a plain
  // waitpid fails with ECHILD, yet the exit status 4 must still arrive. Declared before the child,
  // the guard outlives it.
  signal_action_guard ignored(SIGCHLD, SIG_IGN);
  child_process child;
  ASSERT_EQ(start_shell(child, "exit 4", child_stream::null(), child_stream::null(),
                        child_stream::null()),
            0);
  int status = -1;
  ASSERT_TRUE(child.wait(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << status;
}

}  // namespace
