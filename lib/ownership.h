// Small owners that give back what a function took on every path out: a
// file descriptor, a blocked signal mask, a signal's disposition, a
// spawn's file actions and a child process.
#ifndef SCRIVEL_LIB_OWNERSHIP_H
#define SCRIVEL_LIB_OWNERSHIP_H

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

// Owns one file descriptor and closes it when it dies; it moves but never
// copies, so no descriptor is closed twice.
class unique_fd {
 public:
  unique_fd() = default;
  explicit unique_fd(int fd) noexcept : fd_(fd) {}
  ~unique_fd() { reset(); }
  unique_fd(unique_fd &&other) noexcept : fd_(other.release()) {}
  unique_fd &operator=(unique_fd &&other) noexcept
  {
    if (this != &other)
      reset(other.release());
    return *this;
  }
  unique_fd(const unique_fd &) = delete;
  unique_fd &operator=(const unique_fd &) = delete;

  int get() const noexcept { return fd_; }
  bool valid() const noexcept { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() noexcept
  {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes the descriptor held, keeping errno, and holds FD instead.
  void reset(int fd = -1) noexcept
  {
    if (fd_ >= 0) {
      int saved = errno;
      ::close(fd_);
      errno = saved;
    }
    fd_ = fd;
  }
  // Closes now and returns what close returned, for a written file whose
  // last data may only fail to reach the disk at its close.
  int close() noexcept { return fd_ >= 0 ? ::close(release()) : 0; }

 private:
  int fd_ = -1;
};

// Blocks a set of signals while it lives, then puts the previous mask back.
class signal_mask_guard {
 public:
  explicit signal_mask_guard(const sigset_t &block) { sigprocmask(SIG_BLOCK, &block, &old_); }
  ~signal_mask_guard() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  signal_mask_guard(const signal_mask_guard &) = delete;
  signal_mask_guard &operator=(const signal_mask_guard &) = delete;

 private:
  sigset_t old_;
};

// Handles SIG by HANDLER (with an empty mask) while it lives, then puts the
// previous disposition back.
class signal_action_guard {
 public:
  signal_action_guard(int sig, void (*handler)(int)) : sig_(sig)
  {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig_, &action, &old_);
  }
  ~signal_action_guard() { sigaction(sig_, &old_, nullptr); }
  signal_action_guard(const signal_action_guard &) = delete;
  signal_action_guard &operator=(const signal_action_guard &) = delete;

 private:
  int sig_;
  struct sigaction old_ {};
};

// The file actions of one posix_spawn, destroyed when it dies; error() is
// the initialisation's error number, 0 when it worked.
class spawn_actions {
 public:
  spawn_actions() : error_(posix_spawn_file_actions_init(&actions_)) {}
  ~spawn_actions()
  {
    if (!error_)
      posix_spawn_file_actions_destroy(&actions_);
  }
  spawn_actions(const spawn_actions &) = delete;
  spawn_actions &operator=(const spawn_actions &) = delete;

  int error() const noexcept { return error_; }
  posix_spawn_file_actions_t *get() noexcept { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
  int error_;
};

// Where one standard stream of a child process goes: left as the parent's,
// on /dev/null, on a new pipe whose other end the parent keeps, or on a
// descriptor of the parent's (which the parent still owns).
class child_stream {
 public:
  enum class how {
    inherited,
    null,
    pipe,
    descriptor
  };
  static child_stream inherited() { return child_stream(how::inherited, -1); }
  static child_stream null() { return child_stream(how::null, -1); }
  static child_stream pipe() { return child_stream(how::pipe, -1); }
  static child_stream descriptor(int fd) { return child_stream(how::descriptor, fd); }

  how kind() const noexcept { return kind_; }
  int fd() const noexcept { return fd_; }

 private:
  child_stream(how kind, int fd) : kind_(kind), fd_(fd) {}
  how kind_;
  int fd_;
};

// A program started directly, never through a shell, with the parent's
// ends of its pipes; whoever holds it reaps it, exactly once, and it moves
// but never copies. Dying, it closes its pipes and waits for the child.
class child_process {
 public:
  child_process() = default;
  ~child_process();
  child_process(child_process &&other) noexcept;
  // Reaps the child held before taking OTHER's.
  child_process &operator=(child_process &&other) noexcept;
  child_process(const child_process &) = delete;
  child_process &operator=(const child_process &) = delete;

  // Starts PROGRAM with ARGV (the program's name, its arguments, then
  // null), looked up along PATH when SEARCH_PATH; IN, OUT and ERR say where
  // its standard input, output and error go. Returns 0, or the error
  // number of a start that failed, also of a program that cannot be run,
  // and then nothing is left to reap or close.
  int start(const char *program, char *const argv[], bool search_path, child_stream in,
            child_stream out, child_stream err);

  // Whether a child was started and is not reaped yet.
  bool running() const noexcept { return pid_ > 0; }
  pid_t pid() const noexcept { return pid_; }

  // The parent's ends of the pipes asked for, invalid for other streams:
  // the child's standard input to write, its output and errors to read.
  unique_fd &input() noexcept { return input_; }
  unique_fd &output() noexcept { return output_; }
  unique_fd &errors() noexcept { return errors_; }

  // Closes the parent's ends of the pipes, so that a child still writing
  // sees a broken pipe and one still reading sees the end of its input,
  // then waits for it, going on when a signal interrupts the wait. True
  // with its wait status in *STATUS when STATUS is not null; false with
  // errno set when there is no child or it cannot be waited for.
  bool wait(int *status);

  // Like wait, for a child that must not run on: it is killed first.
  bool kill_and_wait(int *status);

 private:
  pid_t pid_ = -1;
  unique_fd input_, output_, errors_;
};

#endif
