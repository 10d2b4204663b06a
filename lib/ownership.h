// Small owners that give back what a function took on every path out: a
// file descriptor, a blocked signal mask, a signal's disposition and a
// spawn's file actions.
#ifndef SCRIVEL_LIB_OWNERSHIP_H
#define SCRIVEL_LIB_OWNERSHIP_H

#include <cerrno>
#include <csignal>
#include <spawn.h>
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

#endif
