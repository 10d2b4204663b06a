#include "keys/command-list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The positions are checked where the list is written; what a compile-time
// check cannot see is two rows with one name, of which a key source could
// reach only the first.
TEST(FunctionKeyArray, NamesEveryCommandOnce)
{
  std::set<std::string> seen;
  for (int n = 0; function_key_array[n].name; n++)
    EXPECT_TRUE(seen.insert(function_key_array[n].name).second)
        << "duplicate " << function_key_array[n].name;
  EXPECT_EQ(seen.size(), size_t(A_NCOMMANDS));
}

}  // namespace
