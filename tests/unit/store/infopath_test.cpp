/*
 * Checks how a manual's name is turned into a file name along a colon-separated search path. The
 * path lives in the globals infopath and infopath_size, which info_add_path and its relatives
 * extend and info_find_fullpath reads, so the fixture clears both around the tests that use it.
 * PATH and HOME feed the same code, through the PATH element and through "~", and the tests set
 * them to directories built in a scratch directory. Strings returned by info_file_in_path,
 * extract_colon_unit, build_infopath_from_path and tilde_expand_word are freed by the caller,
 * while those from info_find_fullpath are not freed here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/infopath.h"
#include "support/files.h"

namespace {

// Each test starts with no search path and restores PATH and HOME.
class SearchPath : public testing::Test {
 protected:
  // getenv returns null for an unset variable, and a std::string cannot be built from null, so an
  // unset PATH is held as an empty string.
  std::string saved_path = getenv("PATH") ? getenv("PATH") : "";
  std::string saved_home = getenv("HOME") ? getenv("HOME") : "";
  scratch_dir dir;
  void SetUp() override { reset(); }
  void TearDown() override
  {
    reset();
    setenv("PATH", saved_path.c_str(), 1);
    setenv("HOME", saved_home.c_str(), 1);
  }
  // The pointer and its recorded size must be cleared together: a stale size beside a null pointer
  // would describe an allocation that is gone. A null infopath also means "not initialised", which
  // is a different state from an empty string.
  static void reset()
  {
    free(infopath);
    infopath = nullptr;
    infopath_size = 0;
  }
  void mkdirs(const std::string &rel)
  {
    ASSERT_EQ(std::system(("mkdir -p '" + (dir / rel) + "'").c_str()), 0);
  }
  void touch(const std::string &rel) { spill(dir / rel, "x\n"); }
  // The result is copied before the C string is freed, and a null result becomes "(none)" so that
  // a miss can be compared like any other value.
  std::string found(const char *name, const std::string &path)
  {
    char *f = info_file_in_path(name, path.c_str());
    std::string s = f ? f : "(none)";
    free(f);
    return s;
  }
};

std::vector<std::string>
units(const char *s)
{
  std::vector<std::string> v;
  int idx = 0;
  // idx is the cursor: the callee moves it past the unit it returned, and null marks the end. An
  // empty unit comes back as an empty string, not as null, so "a::b" does not stop the loop after
  // "a".
  while (char *u = extract_colon_unit(s, &idx)) {
    v.push_back(u);
    free(u);
  }
  return v;
}

}  // namespace

TEST(ExtractColonUnit, Table)
{
  // A colon at the front or in the middle makes an empty unit, but one at the very end does not:
  // ":a:" gives "" and "a", with no third unit.
  struct {
    const char *in;
    std::vector<std::string> out;
  } cases[] = {
      {"a::b", {"a", "", "b"}},
      {":a:", {"", "a"}},
      {"a", {"a"}},
      {"", {}},
  };
  for (auto &c : cases)
    EXPECT_EQ(units(c.in), c.out) << c.in;
  int idx = 0;
  EXPECT_EQ(extract_colon_unit(nullptr, &idx), nullptr);
}

TEST_F(SearchPath, AddInFrontAndBehind)
{
  info_add_path("/a", PATH_PREPEND);
  EXPECT_STREQ(infopath, "/a");
  info_add_path("/b", PATH_PREPEND);
  EXPECT_STREQ(infopath, "/b:/a");
  info_add_path("/c", PATH_APPEND);
  EXPECT_STREQ(infopath, "/b:/a:/c");
  // 7 is neither PATH_PREPEND nor PATH_APPEND, and such a value must leave the path as it was.
  info_add_path("/d", 7);
  EXPECT_STREQ(infopath, "/b:/a:/c");
  // Long additions grow the allocation.
  std::string long_dir(500, 'x');
  info_add_path(long_dir.c_str(), PATH_APPEND);
  EXPECT_EQ(std::string(infopath), "/b:/a:/c:" + long_dir);
}

TEST_F(SearchPath, PathElementIsExpanded)
{
  // With x/bin on PATH, the sibling x/info is what the PATH element is expected to become.
  mkdirs("x/bin");
  mkdirs("x/info");
  setenv("PATH", (dir / "x/bin").c_str(), 1);
  info_add_path("/old", PATH_PREPEND);
  // The expansion happens inside the added text and keeps its place there, between /a and /b. The
  // whole addition then goes in front of /old.
  info_add_path("/a:PATH:/b", PATH_PREPEND);
  EXPECT_EQ(std::string(infopath), "/a:" + (dir / "x/info") + ":/b:/old");
  reset();
  // An element must be exactly PATH to be expanded. MYPATH and PATH2 merely contain the word and
  // stay as written.
  info_add_path("MYPATH:PATH2", PATH_PREPEND);
  EXPECT_STREQ(infopath, "MYPATH:PATH2");
}

TEST_F(SearchPath, PathUnsetLeavesItEmptyAndNoDefault)
{
  unsetenv("PATH");
  // With PATH unset the element expands to nothing, yet infopath is now an empty string and no
  // longer null. maybe_initialize_infopath goes by that difference, so it fills in the default
  // only after reset().
  info_add_path("PATH", PATH_PREPEND);
  EXPECT_STREQ(infopath, "");
  maybe_initialize_infopath();
  EXPECT_STREQ(infopath, "");
  reset();
  maybe_initialize_infopath();
  EXPECT_STREQ(infopath, DEFAULT_INFOPATH);
}

TEST_F(SearchPath, BuiltFromInfopathAndTheDefaults)
{
  mkdirs("t/bin");
  mkdirs("t/share/info");
  setenv("PATH", (dir / "t/bin").c_str(), 1);
  std::string defaults = DEFAULT_INFOPATH;
  // The search includes both colons so that a directory whose name contains PATH cannot match.
  // Adding 1 skips the leading colon, and the 4 characters replaced are the word itself.
  defaults.replace(defaults.find(":PATH:") + 1, 4, dir / "t/share/info");
  // A trailing colon asks for the defaults to follow: "X:" gives X, /usr/local/share/info and then
  // the defaults, while plain "X" stops after /usr/local/share/info. An unset variable gives the
  // same as "X:" without the X.
  struct {
    const char *env;
    std::string path;
  } cases[] = {
      {"X", "X:/usr/local/share/info"},
      {"X:Y", "X:Y:/usr/local/share/info"},
      {"X:", "X:/usr/local/share/info:" + defaults},
      {nullptr, "/usr/local/share/info:" + defaults},
  };
  for (auto &c : cases) {
    // The call adds to infopath, so without this the result of one case would show up in the next.
    reset();
    info_add_environment_path(c.env);
    EXPECT_EQ(std::string(infopath), c.path) << (c.env ? c.env : "(unset)");
  }
}

TEST_F(SearchPath, DirectoriesDerivedFromPath)
{
  mkdirs("usr/local/bin");
  mkdirs("usr/local/share/info");
  mkdirs("usr/bin");
  mkdirs("usr/sbin");
  mkdirs("usr/share/info");
  mkdirs("usr/info");
  mkdirs("home/u/bin");
  mkdirs("home/u/info");
  mkdirs("none/bin");
  // Both usr/share/info and usr/info exist, and the first is chosen for usr/bin. usr/sbin leads to
  // that same directory and adds no second entry, none/bin has no info directory beside it, and
  // "." contributes nothing.
  std::string path = (dir / "usr/local/bin") + ":" + (dir / "usr/bin") +
                     ":/bin:" + (dir / "usr/sbin") + ":" + (dir / "none/bin") +
                     ":.:" + (dir / "home/u/") + ":" + (dir / "home/u/bin");
  setenv("PATH", path.c_str(), 1);
  char *derived = build_infopath_from_path();
  EXPECT_EQ(std::string(derived), (dir / "usr/local/share/info") + ":" + (dir / "usr/share/info") +
                                      ":" + (dir / "home/u/info"));
  free(derived);
}

TEST_F(SearchPath, SuffixOrderAndDirectories)
{
  mkdirs("a");
  // Suffixes are tried in order, and the compressed form of an earlier suffix beats the plain form
  // of a later one: .info.gz wins over -info.
  touch("a/manual.info.gz");
  touch("a/manual-info");
  EXPECT_EQ(found("manual", dir / "a"), dir / "a/manual.info.gz");

  // When the candidate is a directory, the search goes on inside it under the same name, again
  // with suffixes. That finds manual.info/manual.inf before the next suffix, -info, is tried
  // outside.
  mkdirs("b/manual.info");
  touch("b/manual.info/manual.inf");
  touch("b/manual-info");
  EXPECT_EQ(found("manual", dir / "b"), dir / "b/manual.info/manual.inf");

  // A directory with the bare name is entered too, and its index file serves as the document ahead
  // of manual.inf beside it.
  mkdirs("c/manual");
  touch("c/manual/index");
  touch("c/manual.inf");
  EXPECT_EQ(found("manual", dir / "c"), dir / "c/manual/index");

  // The first element that holds the document wins; "~" elements expand.
  setenv("HOME", (dir / "c").c_str(), 1);
  EXPECT_EQ(found("manual", dir / "none:~:" + (dir / "a")), dir / "c/manual/index");
  for (const char *never : {"", ".", ".."})
    EXPECT_EQ(found(never, dir / "a"), "(none)") << never;

  // A directory found on the way is one directory, colons and all.
  mkdirs("d/x:y.info");
  touch("d/x:y.info/x:y.info");
  EXPECT_EQ(found("x:y", dir / "d"), dir / "d/x:y.info/x:y.info");
  mkdirs("e:f");
  touch("e:f/guide.info");
  std::string in_colon_dir = dir / "e:f/guide";
  EXPECT_EQ(std::string(info_find_fullpath(&in_colon_dir[0])), dir / "e:f/guide.info");
}

TEST_F(SearchPath, EmptyElementsAreNotTheRoot)
{
  // Joining an empty element, a slash and the name would give /etc/passwd, a file that normally
  // exists, so a wrongly accepted empty element would show up as a hit.
  EXPECT_EQ(found("etc/passwd", "::"), "(none)");
  EXPECT_EQ(found("etc/passwd", ":"), "(none)");
  // "~" with an empty home directory names no directory either.
  setenv("HOME", "", 1);
  EXPECT_EQ(found("etc/passwd", "~"), "(none)");
  info_add_path("", PATH_PREPEND);
  info_add_path(":", PATH_PREPEND);
  char name[] = "etc/passwd";
  EXPECT_STREQ(info_find_fullpath(name), "etc/passwd");
  // A name right under the root has an empty directory part: no suffixes.
  char rooted[] = "/no-such-document-here";
  // Without a match the argument itself comes back, so the pointers are compared and not just the
  // text.
  EXPECT_EQ(info_find_fullpath(rooted), rooted);
}

TEST_F(SearchPath, FindFullpathForms)
{
  mkdirs("docs");
  touch("docs/guide.info");
  info_add_path((dir / "docs").c_str(), PATH_PREPEND);
  // info_find_fullpath takes a non-const char pointer, hence the local arrays in place of string
  // literals.
  char guide[] = "guide";
  EXPECT_EQ(std::string(info_find_fullpath(guide)), dir / "docs/guide.info");

  std::string absolute = dir / "docs/guide";
  EXPECT_EQ(std::string(info_find_fullpath(&absolute[0])), dir / "docs/guide.info");

  setenv("HOME", dir.path.c_str(), 1);
  char tilde[] = "~/docs/guide";
  EXPECT_EQ(std::string(info_find_fullpath(tilde)), dir / "docs/guide.info");
  // A user who cannot be looked up leaves the tilde in place, and the name comes back unchanged.
  char nobody[] = "~nosuchuser-xyz/manual";
  EXPECT_STREQ(info_find_fullpath(nobody), "~nosuchuser-xyz/manual");

  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir((dir / "docs").c_str()), 0);
  char dot[] = "./guide";
  // Both results are copied and the working directory is put back before they are checked, because
  // chdir affects the whole process and the later tests in it.
  std::string got = info_find_fullpath(dot);
  char missing[] = "./absent";
  std::string joined = info_find_fullpath(missing);
  ASSERT_EQ(chdir(cwd), 0);
  // getcwd reports a path free of symbolic links, so the scratch directory must be resolved the
  // same way before comparing. The "./" of the name is kept, and a name without a match is still
  // joined to the working directory, but gets no suffix.
  char real[4096];
  ASSERT_NE(realpath((dir / "docs").c_str(), real), nullptr);
  EXPECT_EQ(got, std::string(real) + "/./guide.info");
  EXPECT_EQ(joined, std::string(real) + "/./absent");

  char none[] = "no-such-manual-xyz";
  EXPECT_EQ(info_find_fullpath(none), none);
  char empty[] = "";
  EXPECT_EQ(info_find_fullpath(empty), empty);
  EXPECT_EQ(info_find_fullpath(nullptr), nullptr);
}

TEST_F(SearchPath, ResolvedNamesAreRemembered)
{
  mkdirs("one");
  mkdirs("two");
  touch("one/remembered-doc.info");
  info_add_path(((dir / "one") + ":" + (dir / "two")).c_str(), PATH_PREPEND);
  char name[] = "remembered-doc";
  EXPECT_EQ(std::string(info_find_fullpath(name)), dir / "one/remembered-doc.info");
  // After the move a fresh search would find the file in two. Getting the old name in one shows
  // that the answer came from the remembered entry.
  ASSERT_EQ(
      rename((dir / "one/remembered-doc.info").c_str(), (dir / "two/remembered-doc.info").c_str()),
      0);
  EXPECT_EQ(std::string(info_find_fullpath(name)), dir / "one/remembered-doc.info");
  EXPECT_EQ(std::string(lookup_info_filename("remembered-doc")), dir / "one/remembered-doc.info");
  EXPECT_EQ(lookup_info_filename("never-asked-for"), nullptr);
  // The first entry of a name wins over a later one, also an unresolved one.
  remember_info_filename("remembered-twice", nullptr);
  remember_info_filename("remembered-twice", "/elsewhere/remembered-twice.info");
  EXPECT_EQ(lookup_info_filename("remembered-twice"), nullptr);
  remember_info_filename("remembered-first", "/a/remembered-first.info");
  remember_info_filename("remembered-first", "/b/remembered-first.info");
  EXPECT_STREQ(lookup_info_filename("remembered-first"), "/a/remembered-first.info");
}

TEST(IsDirName, Table)
{
  // Case is ignored, and dir may carry one info suffix followed by one compression suffix, so
  // dir.info.gz.gz fails. The whole string must match, which is why /usr/info/dir does not count.
  struct {
    const char *name;
    int expected;
  } cases[] = {
      {"dir", 1},       {"DIR.info", 1}, {"dir.gz", 1},         {"dir-info.bz2", 1},
      {"dir/index", 1}, {"DIR.GZ", 1},   {"dir.info.lzma", 1},  {"/usr/info/dir", 0},
      {"dirs", 0},      {"adir", 0},     {"dir.info.gz.gz", 0},
  };
  for (auto &c : cases)
    EXPECT_EQ(is_dir_name(c.name), c.expected) << c.name;
}

TEST(TildeExpandWord, Table)
{
  std::string saved = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", "/home/u", 1);
  struct {
    const char *in, *out;
  } cases[] = {
      {"~", "/home/u"},
      {"~/doc/manual", "/home/u/doc/manual"},
      {"plain", "plain"},
      {"~nosuchuser-xyz/manual", "~nosuchuser-xyz/manual"},
  };
  for (auto &c : cases) {
    char *e = tilde_expand_word(c.in);
    EXPECT_STREQ(e, c.out) << c.in;
    free(e);
  }
  EXPECT_EQ(tilde_expand_word(nullptr), nullptr);
  struct passwd *pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  // The form with a user name takes the directory from the password entry. HOME is still /home/u
  // at this point, so an expansion that used it would normally differ.
  std::string mine = std::string("~") + pw->pw_name + "/x";
  // getpwuid returns static storage that a later password lookup may overwrite, so the directory
  // is copied before the expansion runs.
  std::string home = pw->pw_dir;
  char *e = tilde_expand_word(mine.c_str());
  EXPECT_EQ(std::string(e), home + "/x");
  free(e);
  setenv("HOME", saved.c_str(), 1);
}

namespace {

// next_path_directory keeps its position in idx and overwrites dir on each success. A false return
// ends the path, and dir is not used after that.
std::vector<std::string>
directories_of(const char *path)
{
  std::vector<std::string> dirs;
  std::string dir;
  int idx = 0;
  while (next_path_directory(path, &idx, &dir))
    dirs.push_back(dir);
  return dirs;
}

TEST_F(SearchPath, DirectoriesOfAPathSkipEmptyElementsAndAnEmptyHome)
{
  using Dirs = std::vector<std::string>;
  setenv("HOME", "/h", 1);
  // Each directory ends in exactly one slash, so a name can be appended directly: "a" becomes
  // "a/", while "/b/" gets no second one.
  EXPECT_EQ(directories_of("a::~:/b/"), (Dirs{"a/", "/h/", "/b/"}));
  EXPECT_EQ(directories_of(":"), Dirs{});
  setenv("HOME", "", 1);
  EXPECT_EQ(directories_of("~:x"), Dirs{"x/"});
}

}  // namespace
