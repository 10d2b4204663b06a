/*
 * Checks the reader of Info files on its own: plain and compressed input, odd names, error
 * numbers, conversion of line ends and the choice of a decompressor by suffix. Successful reads go
 * through read_file, which calls stat, hands the result to filesys_read_info_file and frees the
 * text it gets. Tests of failures call the reader directly, with a stat record of their own
 * making. Compressed input is made on the spot by programs started with run, so these have to be
 * installed.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "store/filesys.h"
#include "support/files.h"

namespace {

// Reads a file the way the file cache does; "" on failure.
bool
read_file(const std::string &path, std::string *text, int *compressed)
{
  struct stat st;
  if (stat(path.c_str(), &st) != 0)
    return false;
  // Starts at a wrong value, so the reader has to set it.
  size_t len = 12345;
  char *contents = filesys_read_info_file(path.c_str(), &len, &st, compressed);
  if (!contents)
    return false;
  // The reader puts a NUL after the text and does not count it in len.
  EXPECT_EQ(contents[len], '\0');
  *text = std::string(contents, len);
  free(contents);
  return true;
}

void
run(const std::string &command)
{
  // A failed command marks the test as failed but ends only this function, and the caller goes on.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

TEST(ReadFile, PlainFileIsReadWhole)
{
  std::string text;
  // Neither possible answer is -1, so a flag the reader forgot to set would show.
  int compressed = -1;
  ASSERT_TRUE(read_file(fixture("direct.info"), &text, &compressed));
  EXPECT_EQ(compressed, 0);
  EXPECT_EQ(text, slurp(fixture("direct.info")));
}

TEST(ReadFile, CompressedFormsReadByteIdentical)
{
  scratch_dir dir;
  // Bigger than a pipe's buffer, so the output comes in many short reads.
  std::string plain;
  for (int i = 0; plain.size() < 300000; i++)
    plain += "Line " + std::to_string(i) + " of a long document.\n";
  spill(dir / "big.info", plain);
  struct {
    const char *program, *suffix;
  } forms[] = {
      {"gzip", ".gz"},
      {"bzip2", ".bz2"},
      {"xz", ".xz"},
  };
  for (auto &f : forms) {
    run(std::string(f.program) + " -c '" + (dir / "big.info") + "' > '" + (dir / "big.info") +
        f.suffix + "'");
    std::string text;
    int compressed = -1;
    // The slash binds tighter than the plus, so the suffix is added to the finished path.
    ASSERT_TRUE(read_file(dir / "big.info" + f.suffix, &text, &compressed)) << f.program;
    EXPECT_EQ(compressed, 1) << f.program;
    EXPECT_EQ(text.size(), plain.size()) << f.program;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 300,000 bytes.
    EXPECT_TRUE(text == plain) << f.program;
  }
}

TEST(ReadFile, NameWithShellSyntaxRunsNothing)
{
  scratch_dir dir;
  run("gzip -c '" + fixture("direct.info") + "' > '" + (dir / "plain.gz") + "'");
  // A shell given this name unquoted would run touch and leave a file PWNED in the current
  // directory. rename takes the name as it is, without a shell.
  std::string hostile = dir / "q$(touch PWNED).info.gz";
  ASSERT_EQ(rename((dir / "plain.gz").c_str(), hostile.c_str()), 0);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The stray file would appear in the working directory, so that is moved to where the check
  // looks.
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  std::string text;
  int compressed = 0;
  bool ok = read_file(hostile, &text, &compressed);
  struct stat st;
  bool pwned = stat((dir / "PWNED").c_str(), &st) == 0;
  // The old directory is restored before the results are asserted, so a failure there does not
  // leave later tests in a removed directory.
  ASSERT_EQ(chdir(cwd), 0);
  ASSERT_TRUE(ok);
  EXPECT_FALSE(pwned);
  EXPECT_EQ(compressed, 1);
  EXPECT_EQ(text, slurp(fixture("direct.info")));
}

TEST(ReadFile, SuffixesCompareWithLetterCase)
{
  scratch_dir dir;
  run("gzip -c '" + fixture("direct.info") + "' > '" + (dir / "x.info.GZ") + "'");
  run("cp '" + (dir / "x.info.GZ") + "' '" + (dir / ".gz") + "'");
  for (const char *name : {"x.info.GZ", ".gz"}) {
    std::string text;
    int compressed = -1;
    ASSERT_TRUE(read_file(dir / name, &text, &compressed)) << name;
    // ".GZ" differs in letter case and ".gz" has no name before the suffix, so neither counts as
    // compressed and the gzip bytes come back unexpanded.
    EXPECT_EQ(compressed, 0) << name;
    EXPECT_EQ(text, slurp(dir / name)) << name;
  }
}

TEST(ReadFile, MissingDecompressorGivesAnEmptyText)
{
  scratch_dir dir;
  // The suffix selects unyabba, so the test relies on no program of that name being on PATH.
  spill(dir / "odd.info.Y", "not really compressed\n");
  std::string text = "unchanged";
  int compressed = 0;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // Pending output of the parent goes out once, not again from a child
  // whose program could not be started.
  printf("pending");
  ASSERT_TRUE(read_file(dir / "odd.info.Y", &text, &compressed));
  // The buffered text has to be written out while the capture is still running.
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "pending");
  EXPECT_EQ(compressed, 1);
  // The read succeeds, and the start value "unchanged" shows that the text was really replaced by
  // an empty one.
  EXPECT_EQ(text, "");
}

TEST(ReadFile, MissingFileFailsWithItsError)
{
  // A zeroed record tells nothing about the file, so the reader has to discover by itself that it
  // does not exist, with or without a compression suffix.
  struct stat st = {};
  size_t len;
  int compressed;
  EXPECT_EQ(filesys_read_info_file("/nonexistent/manual.info", &len, &st, &compressed), nullptr);
  EXPECT_EQ(filesys_error_number, ENOENT);
  EXPECT_EQ(filesys_read_info_file("/nonexistent/manual.info.gz", &len, &st, &compressed), nullptr);
  EXPECT_EQ(filesys_error_number, ENOENT);
  EXPECT_STREQ(filesys_error_string("manual", ENOENT), "manual: No such file or directory");
  // Zero stands for no error, so there is no message to give.
  EXPECT_EQ(filesys_error_string("manual", 0), nullptr);
}

TEST(ReadFile, FileThatShrankIsAFailure)
{
  scratch_dir dir;
  spill(dir / "a.info", "0123456789");
  struct stat st;
  ASSERT_EQ(stat((dir / "a.info").c_str(), &st), 0);
  // The record still says 10 bytes while the file now holds 5. Reading less than the recorded size
  // must fail, not give a partly filled text.
  spill(dir / "a.info", "01234");
  size_t len;
  int compressed;
  EXPECT_EQ(filesys_read_info_file((dir / "a.info").c_str(), &len, &st, &compressed), nullptr);
  EXPECT_NE(filesys_error_number, 0);
}

TEST(ReadFile, CrLfBecomesLf)
{
  std::string text;
  int compressed;
  ASSERT_TRUE(read_file(fixture("crlf.info"), &text, &compressed));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_NE(text.find("Line one.\nLine two.\n"), std::string::npos);
}

TEST(ConvertEols, Table)
{
  // Only a CR directly before an LF is dropped. A lone CR stays, also at the end of the text, and
  // "\r\r\n" loses just its second CR.
  struct {
    std::string in, out;
  } cases[] = {
      {"a\r\nb\rc\r", "a\nb\rc\r"},
      {"\r\n\r\n", "\n\n"},
      {"\r\r\n", "\r\n"},
      {"", ""},
      {"plain\n", "plain\n"},
      {"\r", "\r"},
      {"ab\r\ncd\r\nef", "ab\ncd\nef"},
  };
  for (auto &c : cases) {
    std::string t = c.in;
    // The conversion works in place and returns the new length: "ab\r\ncd\r\nef" goes from 10
    // bytes to 8. What lies beyond is left over, so the comparison cuts it off.
    size_t n = convert_eols(&t[0], t.size());
    EXPECT_EQ(t.substr(0, n), c.out);
  }
}

TEST(Decompressor, ChosenBySuffix)
{
  // Letter case matters, as ".z" and ".Z" select different programs. Something must stand before
  // the suffix, and a directory does not count, so "/d/.gz" selects none.
  struct {
    const char *name, *decompressor;
  } cases[] = {
      {"manual.info.gz", "gzip -d"},
      {"/d/manual.info.bz2", "bunzip2"},
      {"m.xz", "unxz"},
      {"m.lz", "lzip -d"},
      {"m.z", "gunzip"},
      {"m.lzma", "unlzma"},
      {"m.Z", "uncompress"},
      {"m.Y", "unyabba"},
      {"manual.info.GZ", nullptr},
      {".gz", nullptr},
      {"/d/.gz", nullptr},
      {"manual", nullptr},
      {"manual.info", nullptr},
  };
  for (auto &c : cases) {
    const char *d = filesys_decompressor_for_file(c.name);
    if (c.decompressor)
      EXPECT_STREQ(d, c.decompressor) << c.name;
    else
      EXPECT_EQ(d, nullptr) << c.name;
    // The yes-or-no test must agree with the choice of a program for each name.
    EXPECT_EQ(compressed_filename_p(c.name) != 0, c.decompressor != nullptr) << c.name;
  }
}
