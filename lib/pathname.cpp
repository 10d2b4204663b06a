#include "pathname.h"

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
