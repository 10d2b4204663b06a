#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "terminated-array.h"

namespace {

// Every append leaves the entries in order with a null after the last, and
// the slots grow by the step only when the entry and its null would not fit.
TEST(TerminatedArray, AppendsAndGrowsByStep)
{
  const char *names[] = {"a", "b", "c", "d", "e", "f", "g"};
  struct Case {
    int step;
    int slots_after[7];  // after each append
  } cases[] = {
      {3, {3, 6, 6, 6, 9, 9, 9}},
      {10, {10, 10, 10, 10, 10, 10, 10}},
      {1, {2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case &c : cases) {
    const char **array = nullptr;
    int count = 0, slots = 0;
    for (int i = 0; i < 7; i++) {
      append_terminated(array, count, slots, names[i], c.step);
      EXPECT_EQ(count, i + 1);
      EXPECT_EQ(slots, c.slots_after[i]) << "step " << c.step << ", append " << i;
      ASSERT_GE(slots, count + 1);
      for (int j = 0; j <= i; j++)
        EXPECT_STREQ(array[j], names[j]);
      EXPECT_EQ(array[count], nullptr);
    }
    free(array);
  }
}

// A character array ends with a NUL the same way.
TEST(TerminatedArray, CharactersEndWithNul)
{
  char *keys = nullptr;
  int count = 0, size = 0;
  for (const char *p = "hello, world"; *p; p++)
    append_terminated(keys, count, size, *p, 4);
  EXPECT_STREQ(keys, "hello, world");
  free(keys);
}

// The grow step reports a growth, so that parallel arrays follow it.
TEST(TerminatedArray, GrowReportsWhenItGrew)
{
  int **array = nullptr;
  int count = 0, slots = 0;
  EXPECT_TRUE(grow_terminated_array(array, count, slots, 5));
  EXPECT_EQ(slots, 5);
  EXPECT_FALSE(grow_terminated_array(array, 2, slots, 5));
  EXPECT_TRUE(grow_terminated_array(array, 3, slots, 5));
  EXPECT_EQ(slots, 10);
  free(array);
}

}  // namespace
