#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "diag.h"
#include "file.h"
#include "i18n.h"
#include "options.h"
#include "ownership.h"
#include "replace.h"

namespace {

const char dir_template[] = N_("\
This is the file .../info/dir, which contains the\n\
topmost node of the Info hierarchy, called (dir)Top.\n\
The first time you invoke Info you start off looking at this node.\n\
\x1f\n\
%s\tThis is the top of the INFO tree\n\
\n\
  This (the Directory node) gives a menu of major topics.\n\
  Typing \"q\" exits, \"?\" lists all Info commands, \"d\" returns here,\n\
  \"h\" gives a primer for first-timers,\n\
  \"mQuillon<Return>\" visits the Quillon manual, etc.\n\
\n\
  In Quillon, you can click mouse button 2 on a menu item or cross reference\n\
  to select it.\n\
\n\
%s\n\
");

// Fills the template's two places with the untranslated header and menu
// lines; the text is the translator's, so it is never used as a format.
std::string
fill_template(const char *text)
{
  const char *fills[] = {"File: dir,\tNode: Top", "* Menu:"};
  std::string result;
  int used = 0;
  for (const char *p = text; *p; p++) {
    if (p[0] == '%' && p[1] == 's' && used < 2) {
      result += fills[used++];
      p++;
    } else {
      result += *p;
    }
  }
  return result;
}

}  // namespace

void
ensure_dirfile_exists(const char *name)
{
  // Creating the file would write through the link to wherever it points.
  struct stat st;
  if (lstat(name, &st) == 0 && S_ISLNK(st.st_mode) && stat(name, &st) != 0 && errno == ENOENT) {
    std::string target(PATH_MAX, '\0');
    ssize_t n = readlink(name, &target[0], target.size());
    target.resize(n > 0 ? static_cast<size_t>(n) : 0);
    fatal(_("%s: is a dangling symbolic link to %s"), name, target.c_str());
  }
  if (chicken_flag)
    return;
  if (unique_fd(open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY)).valid())
    return;
  if (errno != ENOENT)
    return;
  std::string read_error = strerror(errno);

  // Written like every rewrite, so a run killed meanwhile leaves no empty
  // or partial dir file.
  file_replacement out;
  std::string error_text;
  if (!out.begin_new(name, &error_text))
    fatal(_("%s: could not read (%s) and could not create (%s)"), name, read_error.c_str(),
          error_text.c_str());
  std::string text = fill_template(_(dir_template));
  if (!out.write(text.data(), text.size(), &error_text) || !out.commit(&error_text)) {
    out.discard();
    fatal(_("%s for %s"), error_text.c_str(), name);
  }
}
