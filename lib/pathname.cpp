/*
 * Splits names at their last slash purely as text, without consulting the file system.
 */
#include "pathname.h"

#include <cstring>

std::string
directory_of(const std::string &name)
{
  size_t slash = name.rfind('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return name.substr(0, slash);
}

std::string
hidden_temp_template(const std::string &name)
{
  size_t slash = name.rfind('/');
  // For a bare name, npos + 1 wraps to 0, so the prefix is empty and the whole name follows the
  // dot.
  return name.substr(0, slash + 1) + "." + name.substr(slash + 1) + ".XXXXXX";
}

char *
filename_non_directory(char *name)
{
  char *slash = strrchr(name, '/');
  return slash ? slash + 1 : name;
}

const char *
filename_non_directory(const char *name)
{
  const char *slash = strrchr(name, '/');
  return slash ? slash + 1 : name;
}
