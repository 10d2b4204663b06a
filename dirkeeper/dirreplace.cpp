#include "dirreplace.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dircompress.h"
#include "xalloc.h"

namespace {

// The temporary file that must not outlive the run; read by the signal
// handler and the exit handler, so it is a plain C string.
char *volatile cleanup_path = nullptr;

const int cleanup_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

void
remove_temp_on_signal(int sig)
{
  if (cleanup_path)
    unlink(cleanup_path);
  signal(sig, SIG_DFL);
  raise(sig);
}

void
remove_temp_at_exit()
{
  if (cleanup_path)
    unlink(cleanup_path);
}

void
install_cleanup()
{
  static bool installed = false;
  if (installed)
    return;
  installed = true;
  atexit(remove_temp_at_exit);
  for (int sig : cleanup_signals) {
    struct sigaction old;
    sigaction(sig, nullptr, &old);
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (old.sa_handler != SIG_IGN)
      signal(sig, remove_temp_on_signal);
  }
  // Failed writes are then reported as errors instead of killing the run.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

// Holds the cleanup signals off while the temporary name changes hands.
class signal_block {
 public:
  signal_block()
  {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : cleanup_signals)
      sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~signal_block() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

std::string
system_text(int err)
{
  return strerror(err);
}

void
sync_directory(const std::string &dir)
{
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  // The new text is complete and renamed already; some file systems
  // cannot sync a directory, which is no reason to call the run failed.
  fsync(fd);
  close(fd);
}

}  // namespace

bool
file_replacement::begin(const std::string &name, const std::string &program,
                        std::string *error_text)
{
  install_cleanup();
  program_ = program;

  // Through a symbolic link, its target is what gets replaced.
  char *resolved = realpath(name.c_str(), nullptr);
  if (!resolved) {
    *error_text = system_text(errno);
    return false;
  }
  target_ = resolved;
  free(resolved);

  struct stat st;
  if (stat(target_.c_str(), &st) != 0 ||
      faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    *error_text = system_text(errno);
    return false;
  }

  size_t slash = target_.rfind('/');
  std::string dir = target_.substr(0, slash + 1);
  std::string base = target_.substr(slash + 1);
  std::string pattern = dir + "." + base + ".XXXXXX";
  {
    signal_block block;
    int fd = mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) {
      *error_text = system_text(errno);
      return false;
    }
    temp_fd_ = fd;
    temp_ = pattern;
    cleanup_path = xstrdup(temp_.c_str());
  }

  // Ownership can only be kept where the system allows it; the mode always.
  if (st.st_uid != geteuid() || st.st_gid != getegid())
    (void)!fchown(temp_fd_, st.st_uid, st.st_gid);
  if (fchmod(temp_fd_, st.st_mode & 07777) != 0) {
    *error_text = system_text(errno);
    discard();
    return false;
  }

  if (program_.empty()) {
    out_fd_ = temp_fd_;
    return true;
  }
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    *error_text = system_text(errno);
    discard();
    return false;
  }
  int err = start_program(program_.c_str(), nullptr, pipe_fds[0], temp_fd_, &pid_);
  close(pipe_fds[0]);
  if (err) {
    close(pipe_fds[1]);
    pid_ = -1;
    *error_text = system_text(err);
    discard();
    return false;
  }
  out_fd_ = pipe_fds[1];
  return true;
}

bool
file_replacement::write(const char *data, size_t n, std::string *error_text)
{
  buffer_.append(data, n);
  if (buffer_.size() >= 65536)
    return flush(error_text);
  return true;
}

bool
file_replacement::flush(std::string *error_text)
{
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(out_fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      int err = errno;
      // A program that stopped reading has its own story to tell.
      if (err == EPIPE && pid_ > 0 && !finish_program(error_text))
        return false;
      *error_text = system_text(err);
      return false;
    }
    done += n;
  }
  buffer_.clear();
  return true;
}

bool
file_replacement::finish_program(std::string *error_text)
{
  int err = 0;
  if (out_fd_ >= 0 && close(out_fd_) != 0)
    err = errno;
  out_fd_ = -1;
  std::string failure = wait_for_program(pid_, program_.c_str());
  pid_ = -1;
  if (!failure.empty()) {
    *error_text = failure;
    return false;
  }
  if (err) {
    *error_text = system_text(err);
    return false;
  }
  return true;
}

bool
file_replacement::commit(std::string *error_text)
{
  if (!flush(error_text))
    return false;
  if (pid_ > 0 && !finish_program(error_text))
    return false;
  out_fd_ = -1;
  if (fsync(temp_fd_) != 0) {
    *error_text = system_text(errno);
    return false;
  }
  int fd = temp_fd_;
  temp_fd_ = -1;
  if (close(fd) != 0) {
    *error_text = system_text(errno);
    return false;
  }
  {
    signal_block block;
    if (rename(temp_.c_str(), target_.c_str()) != 0) {
      *error_text = system_text(errno);
      return false;
    }
    char *path = cleanup_path;
    cleanup_path = nullptr;
    free(path);
    temp_.clear();
  }
  sync_directory(target_.substr(0, target_.rfind('/') + 1));
  return true;
}

void
file_replacement::discard()
{
  if (out_fd_ >= 0 && out_fd_ != temp_fd_)
    close(out_fd_);
  out_fd_ = -1;
  if (pid_ > 0) {
    // The program sees the end of its input and ends on its own.
    int status;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR)
      ;
    pid_ = -1;
  }
  if (temp_fd_ >= 0)
    close(temp_fd_);
  temp_fd_ = -1;
  if (!temp_.empty()) {
    signal_block block;
    unlink(temp_.c_str());
    char *path = cleanup_path;
    cleanup_path = nullptr;
    free(path);
    temp_.clear();
  }
}
