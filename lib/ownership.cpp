#include "ownership.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace {

// A descriptor above the standard three, so that the child's dup2 onto
// 0, 1 and 2 can never clobber one it has yet to move; the copy is made
// only when FD is one of the three.
int
above_std(int fd, unique_fd *copy)
{
  if (fd > 2)
    return fd;
  copy->reset(fcntl(fd, F_DUPFD_CLOEXEC, 3));
  return copy->get();
}

// A SIGCHLD that whoever started this process ignores would have the
// system reap the child before its owner could learn how it ended.
void
keep_children_to_reap()
{
  struct sigaction current {};
  if (sigaction(SIGCHLD, nullptr, &current) != 0)
    return;
  bool ignored = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
  if (!ignored && !(current.sa_flags & SA_NOCLDWAIT))
    return;
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  sigaction(SIGCHLD, &by_default, nullptr);
}

// The file actions that put one standard stream TARGET where HOW says;
// a pipe's end for the parent goes to *PARENT_END and the child's to
// *CHILD_END, which the parent closes once the child has its copy.
int
add_stream(spawn_actions &actions, int target, child_stream how, unique_fd *parent_end,
           unique_fd *child_end)
{
  switch (how.kind()) {
  case child_stream::how::inherited:
    return 0;
  case child_stream::how::null:
    return posix_spawn_file_actions_addopen(actions.get(), target, "/dev/null",
                                            target == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  case child_stream::how::descriptor: {
    int fd = above_std(how.fd(), child_end);
    if (fd < 0)
      return errno;
    return posix_spawn_file_actions_adddup2(actions.get(), fd, target);
  }
  case child_stream::how::pipe: {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
      return errno;
    unique_fd read_end(fds[0]), write_end(fds[1]), moved_read, moved_write;
    int r = above_std(read_end.get(), &moved_read), w = above_std(write_end.get(), &moved_write);
    if (r < 0 || w < 0)
      return errno;
    if (moved_read.valid())
      read_end = std::move(moved_read);
    if (moved_write.valid())
      write_end = std::move(moved_write);
    bool child_reads = target == STDIN_FILENO;
    *parent_end = std::move(child_reads ? write_end : read_end);
    *child_end = std::move(child_reads ? read_end : write_end);
    return posix_spawn_file_actions_adddup2(actions.get(), child_end->get(), target);
  }
  }
  return EINVAL;
}

}  // namespace

child_process::~child_process()
{
  int saved = errno;
  wait(nullptr);
  errno = saved;
}

child_process::child_process(child_process &&other) noexcept
    : pid_(std::exchange(other.pid_, -1)), input_(std::move(other.input_)),
      output_(std::move(other.output_)), errors_(std::move(other.errors_))
{}

child_process &
child_process::operator=(child_process &&other) noexcept
{
  if (this != &other) {
    wait(nullptr);
    pid_ = std::exchange(other.pid_, -1);
    input_ = std::move(other.input_);
    output_ = std::move(other.output_);
    errors_ = std::move(other.errors_);
  }
  return *this;
}

int
child_process::start(const char *program, char *const argv[], bool search_path, child_stream in,
                     child_stream out, child_stream err)
{
  wait(nullptr);
  keep_children_to_reap();
  spawn_actions actions;
  if (int e = actions.error())
    return e;
  unique_fd parent_ends[3], child_ends[3];
  const child_stream streams[3] = {in, out, err};
  for (int target = 0; target < 3; target++)
    if (int e =
            add_stream(actions, target, streams[target], &parent_ends[target], &child_ends[target]))
      return e;
  // Spawning rather than forking keeps the cost of a start independent of
  // the size of this process, and a program that cannot be run never
  // returns into a copy of the parent with its stdio buffers.
  pid_t pid;
  int e = search_path ? posix_spawnp(&pid, program, actions.get(), nullptr, argv, environ)
                      : posix_spawn(&pid, program, actions.get(), nullptr, argv, environ);
  if (e)
    return e;
  pid_ = pid;
  input_ = std::move(parent_ends[STDIN_FILENO]);
  output_ = std::move(parent_ends[STDOUT_FILENO]);
  errors_ = std::move(parent_ends[STDERR_FILENO]);
  return 0;
}

bool
child_process::wait(int *status)
{
  input_.reset();
  output_.reset();
  errors_.reset();
  if (pid_ <= 0) {
    errno = ECHILD;
    return false;
  }
  pid_t pid = std::exchange(pid_, -1);
  int got;
  for (;;) {
    if (waitpid(pid, &got, 0) == pid) {
      if (status)
        *status = got;
      return true;
    }
    if (errno != EINTR)
      return false;
  }
}

bool
child_process::kill_and_wait(int *status)
{
  if (pid_ > 0)
    kill(pid_, SIGKILL);
  return wait(status);
}
