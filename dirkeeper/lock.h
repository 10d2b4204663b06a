// An advisory lock on the directory that holds a dir file, so that runs
// on the same dir file read and replace it one after the other. Locking
// the directory, not a file of its own, leaves nothing behind.
#ifndef SCRIVEL_DIRKEEPER_LOCK_H
#define SCRIVEL_DIRKEEPER_LOCK_H

#include <string>

#include "ownership.h"

// How long a run waits for the others before it gives up.
constexpr int dir_lock_timeout_seconds = 60;

class dir_lock {
 public:
  // Locks the directory of the file NAME, waiting at most TIMEOUT_MS
  // milliseconds; false when another holder kept it all that time. A
  // directory that cannot be opened or locked at all is no obstacle: the
  // run goes on unlocked, and reading or writing the file reports it.
  bool acquire(const std::string &name, int timeout_ms);

  // Whether a lock is held.
  bool held() const { return fd_.valid(); }

  void release() { fd_.reset(); }

 private:
  unique_fd fd_;
};

#endif
