#include "replace.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "compress.h"
#include "pathname.h"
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

// The cleanup signals, held off while the temporary name changes hands.
sigset_t
cleanup_set()
{
  sigset_t set;
  sigemptyset(&set);
  for (int sig : cleanup_signals)
    sigaddset(&set, sig);
  return set;
}

void
sync_directory(const std::string &dir)
{
  unique_fd fd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid())
    return;
  // The new text is complete and renamed already; some file systems
  // cannot sync a directory, which is no reason to call the run failed.
  fsync(fd.get());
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
    *error_text = strerror(errno);
    return false;
  }
  target_ = resolved;
  free(resolved);

  struct stat st;
  if (stat(target_.c_str(), &st) != 0 ||
      faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    *error_text = strerror(errno);
    return false;
  }

  if (!open_temp(error_text))
    return false;
  // Ownership can only be kept where the system allows it; the mode always.
  if (st.st_uid != geteuid() || st.st_gid != getegid())
    (void)!fchown(temp_fd_.get(), st.st_uid, st.st_gid);
  if (fchmod(temp_fd_.get(), st.st_mode & 07777) != 0) {
    *error_text = strerror(errno);
    discard();
    return false;
  }

  if (program_.empty())
    return true;
  int err = start_program(&compressor_, program_.c_str(), nullptr, child_stream::pipe(),
                          child_stream::descriptor(temp_fd_.get()));
  if (err) {
    *error_text = strerror(err);
    discard();
    return false;
  }
  return true;
}

bool
file_replacement::begin_new(const std::string &name, std::string *error_text)
{
  install_cleanup();
  program_.clear();
  target_ = name;
  new_file_ = true;
  if (!open_temp(error_text))
    return false;
  mode_t mask = umask(0);
  umask(mask);
  if (fchmod(temp_fd_.get(), 0666 & ~mask) != 0) {
    *error_text = strerror(errno);
    discard();
    return false;
  }
  return true;
}

bool
file_replacement::open_temp(std::string *error_text)
{
  std::string pattern = hidden_temp_template(target_);
  signal_mask_guard block(cleanup_set());
  int fd = mkostemp(&pattern[0], O_CLOEXEC);
  if (fd < 0) {
    *error_text = strerror(errno);
    return false;
  }
  temp_fd_.reset(fd);
  temp_ = pattern;
  cleanup_path = xstrdup(temp_.c_str());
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
    ssize_t n = ::write(out_fd(), buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      int err = errno;
      // A program that stopped reading has its own story to tell.
      if (err == EPIPE && compressor_.running() && !finish_program(error_text))
        return false;
      *error_text = strerror(err);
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
  if (compressor_.input().close() != 0)
    err = errno;
  std::string failure = wait_for_program(&compressor_, program_.c_str());
  if (!failure.empty()) {
    *error_text = failure;
    return false;
  }
  if (err) {
    *error_text = strerror(err);
    return false;
  }
  return true;
}

bool
file_replacement::put_in_place(std::string *error_text)
{
  int result;
  if (new_file_) {
    // A file that appeared meanwhile is never replaced; it is used instead.
    result = renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EEXIST) {
      unlink(temp_.c_str());
      return true;
    }
    // Where the file system cannot refuse, the runs' lock still keeps
    // them from making the file twice.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
      result = rename(temp_.c_str(), target_.c_str());
  } else {
    result = rename(temp_.c_str(), target_.c_str());
  }
  if (result != 0) {
    *error_text = strerror(errno);
    return false;
  }
  return true;
}

bool
file_replacement::commit(std::string *error_text)
{
  if (!flush(error_text))
    return false;
  if (compressor_.running() && !finish_program(error_text))
    return false;
  if (fsync(temp_fd_.get()) != 0) {
    *error_text = strerror(errno);
    return false;
  }
  if (temp_fd_.close() != 0) {
    *error_text = strerror(errno);
    return false;
  }
  {
    signal_mask_guard block(cleanup_set());
    if (!put_in_place(error_text))
      return false;
    char *path = cleanup_path;
    cleanup_path = nullptr;
    free(path);
    temp_.clear();
  }
  size_t slash = target_.rfind('/');
  sync_directory(slash == std::string::npos ? "." : target_.substr(0, slash + 1));
  return true;
}

void
file_replacement::discard()
{
  // The program sees the end of its input and ends on its own.
  compressor_.wait(nullptr);
  temp_fd_.reset();
  if (!temp_.empty()) {
    signal_mask_guard block(cleanup_set());
    unlink(temp_.c_str());
    char *path = cleanup_path;
    cleanup_path = nullptr;
    free(path);
    temp_.clear();
  }
}
