// Texts shared by the motion tests.
#ifndef SCRIVEL_MOTION_SUPPORT_H
#define SCRIVEL_MOTION_SUPPORT_H

#include <string>

// N lines "line 0" to "line N-1", each ending in a newline.
inline std::string
numbered_lines(int n)
{
  std::string text;
  for (int i = 0; i < n; i++)
    text += "line " + std::to_string(i) + "\n";
  return text;
}

#endif
