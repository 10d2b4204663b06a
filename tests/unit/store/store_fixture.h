// Shared helpers for the store's unit tests: fixture paths and a scratch
// directory that is removed afterwards.
#ifndef TESTS_UNIT_STORE_FIXTURE_H
#define TESTS_UNIT_STORE_FIXTURE_H

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// TEST_SOURCE_DIR must expand to a string naming the tests' directory.
inline std::string
fixture(const std::string &name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/store/" + name;
}

// Binary mode keeps NUL and control bytes as stored; a file that cannot be opened gives an empty
// string.
inline std::string
slurp(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void
spill(const std::string &path, const std::string &text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// mkdtemp writes the chosen name over the X characters, so the template has to be a writable
// array.
struct scratch_dir {
  std::string path;
  scratch_dir()
  {
    char templ[] = "/tmp/store-test-XXXXXX";
    path = mkdtemp(templ);
  }
  ~scratch_dir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string operator/(const std::string &name) const { return path + "/" + name; }
};

#endif
