/*
 * Polls for an exclusive flock on the directory until a deadline passes. The descriptor moves into
 * fd_ only once it is locked, so held() stays false when a run goes on unlocked.
 */
#include "lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <utility>

#include "pathname.h"

namespace {

long long
now_ms()
{
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

void
sleep_ms(long ms)
{
  struct timespec ts = {ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR)
    ;
}

}  // namespace

bool
dir_lock::acquire(const std::string &name, int timeout_ms)
{
  // A lock still held through another descriptor of this object would block the new request.
  release();
  // Close-on-exec, so that a compression program never holds the lock.
  unique_fd fd(open(directory_of(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid())
    return true;
  long long deadline = now_ms() + timeout_ms;
  long pause = 1;
  for (;;) {
    if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
      fd_ = std::move(fd);
      return true;
    }
    if (errno == EINTR)
      continue;
    // A file system without such locks cannot serialise the runs.
    if (errno != EWOULDBLOCK)
      return true;
    long long left = deadline - now_ms();
    if (left <= 0)
      return false;
    sleep_ms(pause < left ? pause : static_cast<long>(left));
    // Pauses double from 1 ms up to 64 ms.
    if (pause < 50)
      pause *= 2;
  }
}
