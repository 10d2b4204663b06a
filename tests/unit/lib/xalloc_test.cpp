#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "xalloc.h"

namespace {

struct GrowthCase {
  size_t start;     // *pn on entry
  bool have_array;  // p non-null
  size_t elt;       // element size
  size_t expect;    // *pn after the call
};

TEST(X2nrealloc, GrowthRule)
{
  const GrowthCase cases[] = {
      {0, false, 1, 128}, {0, false, 8, 16}, {0, false, 200, 1}, {10, false, 4, 10},
      {1, true, 1, 2},    {2, true, 1, 3},   {3, true, 1, 5},    {128, true, 1, 192},
  };
  for (const GrowthCase &c : cases) {
    void *p = c.have_array ? xmalloc(c.start * c.elt) : nullptr;
    size_t n = c.start;
    p = x2nrealloc(p, &n, c.elt);
    EXPECT_EQ(n, c.expect) << "start " << c.start << " elt " << c.elt;
    free(p);
  }
}

TEST(X2nrealloc, OverflowIsExhaustion)
{
  size_t n = SIZE_MAX / 8 + 1;
  EXPECT_EXIT(x2nrealloc(nullptr, &n, 16), testing::ExitedWithCode(1), "memory exhausted");
  void *p = xmalloc(16);
  size_t m = SIZE_MAX / 3 * 2 / 16;
  EXPECT_EXIT(x2nrealloc(p, &m, 16), testing::ExitedWithCode(1), "memory exhausted");
  free(p);
}

// What a child writes on its standard output and error, which share one
// file so that the order of their texts shows, when it writes "pending"
// unflushed and then dies of exhaustion, with notifier installed.
std::string
pending_output_then_exhaustion(void (*notifier)())
{
  // A name of its own: the tests run side by side.
  std::string out = testing::TempDir() + "xalloc_die_output.XXXXXX";
  int fd = mkstemp(&out[0]);
  EXPECT_GE(fd, 0);
  close(fd);
  EXPECT_EXIT(
      {
        program_name = "entrysort";
        if (!freopen(out.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0)
          abort();
        fputs("pending ", stdout);
        xalloc_die_notifier = notifier;
        xalloc_die();
      },
      testing::ExitedWithCode(1), "");
  std::ifstream in(out);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  remove(out.c_str());
  return written;
}

TEST(XallocDie, FlushesPendingOutputThenReports)
{
  EXPECT_EQ(pending_output_then_exhaustion(nullptr), "pending entrysort: memory exhausted\n");
}

TEST(XallocDie, NotifiesOnceBetweenPendingOutputAndReport)
{
  // A notifier that fails itself reaches xalloc_die again.
  EXPECT_EQ(pending_output_then_exhaustion([] {
              fputs("notified ", stderr);
              xalloc_die();
            }),
            "pending notified entrysort: memory exhausted\n");
}

TEST(Xrealloc, ZeroSizeFrees)
{
  void *p = xmalloc(32);
  // Size 0 releases the block, so there is nothing left to free here.
  EXPECT_EQ(xrealloc(p, 0), nullptr);
}

TEST(Xzalloc, ZeroesEveryByte)
{
  const size_t sizes[] = {1, 7, 4096};
  for (size_t n : sizes) {
    // A block just freed dirty is what malloc is likely to hand back.
    void *dirty = xmalloc(n);
    memset(dirty, 0xaa, n);
    free(dirty);
    unsigned char *p = static_cast<unsigned char *>(xzalloc(n));
    size_t nonzero = 0;
    for (size_t i = 0; i < n; i++)
      nonzero += p[i] != 0;
    EXPECT_EQ(nonzero, 0u) << "size " << n;
    free(p);
  }
}

TEST(Xmemdup, CopiesBytesPastNul)
{
  const char text[] = {'a', '\0', 'b'};
  char *copy = static_cast<char *>(xmemdup(text, sizeof text));
  EXPECT_EQ(std::string(copy, sizeof text), std::string(text, sizeof text));
  free(copy);
}

TEST(X2realloc, ByteBufferStartsAt128)
{
  size_t n = 0;
  void *p = x2realloc(nullptr, &n);
  EXPECT_EQ(n, 128u);
  p = x2realloc(p, &n);
  EXPECT_EQ(n, 192u);
  free(p);
}

TEST(Xstrdup, CopiesWithNul)
{
  char *s = xstrdup("scrivel");
  EXPECT_STREQ(s, "scrivel");
  free(s);
}

}  // namespace
