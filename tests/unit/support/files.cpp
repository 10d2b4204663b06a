/*
 * Builds fixture and temporary paths, moves whole files in and out of strings in binary mode, and
 * ties a scratch directory to the lifetime of an object.
 */
#include "support/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

std::string
fixture(const std::string &name)
{
  return std::string(TEST_SOURCE_DIR) + "/fixtures/store/" + name;
}

std::string
slurp(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void
spill(const std::string &path, const std::string &text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string
temp_dir()
{
  const char *dir = getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

std::string
temp_template(const std::string &prefix)
{
  return temp_dir() + "/" + prefix + ".XXXXXX";
}

scratch_dir::scratch_dir()
{
  std::string templ = temp_template("scrivel-test");
  std::vector<char> name(templ.begin(), templ.end());
  // mkdtemp overwrites the X's in place, so it needs a writable, NUL-terminated copy of the
  // template.
  name.push_back('\0');
  if (!mkdtemp(name.data()))
    throw std::runtime_error("cannot make a scratch directory under " + temp_dir());
  path = name.data();
}

scratch_dir::~scratch_dir()
{
  // With an error code, remove_all reports a failed removal there and not by a filesystem_error,
  // which must not escape a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string
scratch_dir::write(const std::string &name, const std::string &bytes) const
{
  std::string file = *this / name;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before the
  // path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string
scratch_dir::script(const std::string &name, const std::string &body) const
{
  std::string file = write(name, "#!/bin/sh\n" + body);
  chmod(file.c_str(), 0755);
  return file;
}
