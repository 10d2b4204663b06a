// Fixture paths, whole-file reads and writes, and scratch directories under
// $TMPDIR that are removed with everything in them.
#ifndef SCRIVEL_TESTS_UNIT_SUPPORT_FILES_H
#define SCRIVEL_TESTS_UNIT_SUPPORT_FILES_H

#include <string>

// A path under tests/fixtures/store.
std::string fixture(const std::string &name);

std::string slurp(const std::string &path);
void spill(const std::string &path, const std::string &text);

// $TMPDIR, or /tmp when it is unset or empty.
std::string temp_dir();

// A mkstemp/mkdtemp template "$TMPDIR/PREFIX.XXXXXX".
std::string temp_template(const std::string &prefix);

// A fresh directory under $TMPDIR, removed with its files when it dies.
struct scratch_dir {
  scratch_dir();
  ~scratch_dir();
  scratch_dir(const scratch_dir &) = delete;
  scratch_dir &operator=(const scratch_dir &) = delete;
  std::string operator/(const std::string &name) const { return path + "/" + name; }
  // Writes BYTES to the file NAME in the directory and returns its path.
  std::string write(const std::string &name, const std::string &bytes) const;
  // Writes a shell script NAME running BODY, executable, and returns its path.
  std::string script(const std::string &name, const std::string &body) const;
  std::string path;
};

#endif
