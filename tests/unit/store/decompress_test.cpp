/*
 * Reads damaged, empty, multi-member and well-formed compressed documents and checks the text or
 * the error that comes back. The tests go through read_document, or through read_ok when a single
 * string is enough to compare. A failed read gives null and leaves its reason in the global
 * filesys_error_number, so that number is looked at before another read is made. For the ".Y"
 * suffix a shell script plays the decompressor: it is written to a scratch directory which stays
 * first on PATH while the read runs.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "store/filesys.h"
#include "support/files.h"

namespace {

// Reads PATH as the file cache does; null on failure.
char *
read_document(const std::string &path, size_t *len)
{
  // The result of stat is not looked at, so a path that cannot be examined still reaches the
  // reader, which has to report the failure itself.
  struct stat st = {};
  stat(path.c_str(), &st);
  int compressed = 0;
  return filesys_read_info_file(path.c_str(), len, &st, &compressed);
}

std::string
read_ok(const std::string &path)
{
  size_t len = 0;
  char *text = read_document(path, &len);
  // The error number goes into the returned string, so a failed comparison shows why the read
  // failed.
  if (!text)
    return "<failed: " + std::to_string(filesys_error_number) + ">";
  // Built from len and not up to a terminator, so NUL bytes inside a document are kept and
  // compared.
  std::string s(text, len);
  free(text);
  return s;
}

// Puts DIR first on PATH for as long as it lives.
struct path_in_front {
  std::string saved;
  explicit path_in_front(const std::string &dir)
  {
    // getenv gives null for an unset PATH, and a std::string must not be built from null. The
    // value is copied because setenv may invalidate the pointer.
    saved = getenv("PATH") ? getenv("PATH") : "";
    // With "/t" as dir and "/bin" as PATH this gives "/t:/bin": the script in dir is found first,
    // and tools such as cat are still found for it.
    setenv("PATH", (dir + ":" + saved).c_str(), 1);
  }
  ~path_in_front() { setenv("PATH", saved.c_str(), 1); }
};

// Writes a stand-in for the ".Y" decompressor into DIR.
void
install_unyabba(const scratch_dir &dir, const std::string &script)
{
  dir.write("unyabba", "#!/bin/sh\n" + script);
  // The script can be started as a program only with execute permission. A failed ASSERT ends this
  // helper, not the test that called it.
  ASSERT_EQ(chmod((dir / "unyabba").c_str(), 0755), 0);
}

}  // namespace

TEST(Decompress, DamagedFilesFailNamingTheFile)
{
  // Input that stops early and input with wrong bytes have separate error numbers, and the three
  // formats have to agree on them.
  struct {
    const char *name;
    int error;
  } cases[] = {
      {"truncated.info.gz", FILESYS_TRUNCATED},  {"truncated.info.xz", FILESYS_TRUNCATED},
      {"truncated.info.bz2", FILESYS_TRUNCATED}, {"checksum.info.gz", FILESYS_DAMAGED},
      {"checksum.info.xz", FILESYS_DAMAGED},     {"checksum.info.bz2", FILESYS_DAMAGED},
      {"garbage.info.gz", FILESYS_DAMAGED},      {"garbage.info.xz", FILESYS_DAMAGED},
      {"garbage.info.bz2", FILESYS_DAMAGED},
  };
  for (auto &c : cases) {
    size_t len = 99;
    char *text = read_document(fixture(std::string("compressed/") + c.name), &len);
    EXPECT_EQ(text, nullptr) << c.name;
    free(text);
    EXPECT_EQ(filesys_error_number, c.error) << c.name;
    std::string message = filesys_error_string(c.name, filesys_error_number);
    // rfind with position 0 can match only at the start, so the message for "garbage.info.gz" has
    // to begin with "garbage.info.gz: compressed data ".
    EXPECT_EQ(message.rfind(std::string(c.name) + ": compressed data ", 0), 0u) << message;
  }
}

TEST(Decompress, ConcatenatedMembersReadWhole)
{
  // A reader that stopped after the first member would return only the beginning of this text.
  std::string plain = slurp(fixture("direct.info"));
  for (const char *name : {"multi.info.gz", "multi.info.xz", "multi.info.bz2", "padded.info.gz"})
    EXPECT_EQ(read_ok(fixture(std::string("compressed/") + name)), plain) << name;
}

TEST(Decompress, LineEndsAndImagesTreatedAsInPlainFiles)
{
  scratch_dir dir;
  struct {
    const char *program, *suffix;
  } forms[] = {{"gzip", ".gz"}, {"xz", ".xz"}, {"xz --format=lzma", ".lzma"}, {"bzip2", ".bz2"}};
  for (const char *doc : {"crlf.info", "images.info"}) {
    // The plain file is read by the same function and not by slurp, because reading turns CR LF
    // into LF. The compressed copy has to go through the same change.
    std::string plain = read_ok(fixture(doc));
    for (auto &f : forms) {
      std::string out = dir / (std::string(doc) + f.suffix);
      std::string command = std::string(f.program) + " -c '" + fixture(doc) + "' > '" + out + "'";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      EXPECT_EQ(read_ok(out), plain) << out;
    }
  }
}

TEST(Decompress, EmptyCompressedFileEndsEarly)
{
  scratch_dir dir;
  for (const char *name : {"e.info.gz", "e.info.xz", "e.info.lzma", "e.info.bz2"}) {
    size_t len;
    // A file of no bytes lacks even a header, yet it counts as cut short, not as damaged.
    EXPECT_EQ(read_document(dir.write(name, ""), &len), nullptr) << name;
    EXPECT_EQ(filesys_error_number, FILESYS_TRUNCATED) << name;
  }
}

TEST(Decompress, ProgramComplaintsGoToTheReporterAndFailTheRead)
{
  scratch_dir dir;
  // The script consumes its whole input first, so only the complaint or the exit status 1 can make
  // the read fail.
  install_unyabba(dir, "cat >/dev/null\necho 'bad yabba header' >&2\nexit 1\n");
  dir.write("odd.info.Y", "whatever\n");
  path_in_front path(dir.path);
  testing::internal::CaptureStderr();
  size_t len;
  char *text = read_document(dir / "odd.info.Y", &len);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, nullptr);
  free(text);
  EXPECT_EQ(filesys_error_number, FILESYS_DECOMPRESSOR_FAILED);
  EXPECT_NE(err.find("odd.info.Y: bad yabba header"), std::string::npos) << err;
}

TEST(Decompress, ProgramThatSucceedsGivesItsOutput)
{
  scratch_dir dir;
  // The exit status is that of the last command, echo, so it is 0. Text on standard error alone
  // must not fail the read, but it is still passed on.
  install_unyabba(dir, "tr a-z A-Z\necho 'note only' >&2\n");
  dir.write("odd.info.Y", "plain words\n");
  path_in_front path(dir.path);
  testing::internal::CaptureStderr();
  std::string text = read_ok(dir / "odd.info.Y");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, "PLAIN WORDS\n");
  EXPECT_NE(err.find("odd.info.Y: note only"), std::string::npos) << err;
}

TEST(ReadFile, OnlyRegularFilesAreRead)
{
  scratch_dir dir;
  // Nobody opens these FIFOs for writing, so a reader that used an ordinary blocking open would
  // hang here instead of failing.
  ASSERT_EQ(mkfifo((dir / "fifo.info").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((dir / "fifo.info.gz").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir / "sub.info").c_str(), 0700), 0);
  // A directory keeps the system's EISDIR, while the other kinds share one error number. The ".gz"
  // FIFO shows that a compression suffix does not get round the check.
  struct {
    std::string path;
    int error;
  } cases[] = {
      {dir / "fifo.info", FILESYS_NOT_REGULAR},
      {dir / "fifo.info.gz", FILESYS_NOT_REGULAR},
      {"/dev/null", FILESYS_NOT_REGULAR},
      {dir / "sub.info", EISDIR},
  };
  for (auto &c : cases) {
    size_t len;
    EXPECT_EQ(read_document(c.path, &len), nullptr) << c.path;
    EXPECT_EQ(filesys_error_number, c.error) << c.path;
  }
  EXPECT_STREQ(filesys_error_string("fifo.info", FILESYS_NOT_REGULAR),
               "fifo.info: not a regular file");
}

TEST(Decompress, ProgramFillingBothPipesIsReadToTheEnd)
{
  // Either pipe left unread while the other is waited on would stall a
  // program that writes more than a pipe holds to both.
  scratch_dir dir;
  // The script writes 5000 complaints, about 114,000 bytes, before it reads anything, then copies
  // its input, then writes 5000 more lines to standard error.
  install_unyabba(dir, "i=0\nwhile [ $i -lt 5000 ]; do echo \"complaint $i of many\" >&2; "
                       "i=$((i+1)); done\ncat\nwhile [ $i -lt 10000 ]; do echo \"late $i\" >&2; "
                       "i=$((i+1)); done\n");
  // This comes to about 589,000 bytes, so neither the input nor the output fits into a pipe of the
  // usual 64 KiB.
  std::string plain;
  for (int i = 0; i < 20000; i++)
    plain += "line " + std::to_string(i) + " of a long document\n";
  dir.write("big.info.Y", plain);
  path_in_front path(dir.path);
  testing::internal::CaptureStderr();
  std::string text = read_ok(dir / "big.info.Y");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, plain);
  EXPECT_NE(err.find("big.info.Y: complaint 0 of many"), std::string::npos);
}
