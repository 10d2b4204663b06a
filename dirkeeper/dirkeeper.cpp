// dirkeeper: enters the directory entries of one Info file into a dir
// file, or removes them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compress.h"
#include "diag.h"
#include "file.h"
#include "i18n.h"
#include "layout.h"
#include "lock.h"
#include "options.h"
#include "output.h"
#include "place.h"
#include "startup.h"

namespace {

// The dir file as read, and how it is written back.
struct dir_file {
  std::string opened_name, compression_program;
  char *data = nullptr;
  std::vector<line_data> lines;
  int nlines = 0;
  node *nodes = nullptr;

  dir_file() = default;
  dir_file(const dir_file &) = delete;
  dir_file &operator=(const dir_file &) = delete;
  ~dir_file()
  {
    free_dir_nodes(nodes);
    free(data);
  }
};

// The Info file's entry blocks, parsed; its section lines went into the
// command line's sections.
struct info_file {
  char *data = nullptr;
  std::vector<line_data> lines;
  int nlines = 0;
  spec_entry *entries = nullptr;  // nearest the end of the file first
  int n_entries = 0;

  info_file() = default;
  info_file(const info_file &) = delete;
  info_file &operator=(const info_file &) = delete;
  ~info_file()
  {
    free_spec_entries(entries);
    free(data);
  }
};

void
require_both_files(const command_line &cl)
{
  if (!cl.infile)
    fatal("%s", _("No input file specified; try --help for more information."));
  if (!cl.have_dirfile)
    fatal("%s", _("No dir file specified; try --help for more information."));
}

// A FIFO or a device as an input would block the run while it holds the
// lock, and every other run on the dir file after it.
void
refuse_irregular_inputs(const command_line &cl)
{
  refuse_irregular_input(cl.dirfile.c_str());
  if (!remove_exactly)
    refuse_irregular_input(cl.infile);
}

// From reading the dir file until its replacement is renamed in, no other
// run may read it, or one of the two installs would be lost; the lock is
// on the directory where the file really lives, which runs that name it
// through a link from elsewhere share.
void
lock_dir_file(const command_line &cl, dir_lock *lock)
{
  if (!chicken_flag &&
      !lock->acquire(file_to_replace(cl.dirfile.c_str()), dir_lock_timeout_seconds * 1000))
    fatal(_("%s: could not lock its directory within %d seconds"), cl.dirfile.c_str(),
          dir_lock_timeout_seconds);
}

void
read_dir_file(const command_line &cl, dir_file *dir)
{
  if (cl.debug_flag)
    note("debug: reading dir file %s", cl.dirfile.c_str());
  size_t size;
  dir->data = readfile(cl.dirfile.c_str(), &size, ensure_dirfile_exists, &dir->opened_name,
                       &dir->compression_program);
  dir->lines = findlines(dir->data, size, &dir->nlines);
  parse_dir_file(dir->lines, dir->nlines, &dir->nodes);
}

// Adds, at the front, every dir section title that the --regex matches.
void
add_regex_sections(node *dir_nodes, command_line *cl)
{
  for (node *n = dir_nodes; n; n = n->next)
    for (menu_section *s = n->sections; s; s = s->next)
      if (regexec(psecreg, s->name.c_str(), 0, nullptr, 0) == 0) {
        spec_section *spec = new spec_section;
        spec->name = s->name;
        spec->missing = 0;
        spec->next = cl->input_sections;
        cl->input_sections = spec;
      }
}

// The name that items of the dir file are matched against and new entries
// are completed with.
std::string
info_base_name(const command_line &cl)
{
  if (remove_exactly)
    return cl.infile;
  const char *slash = strrchr(cl.infile, '/');
  return strip_info_suffix(slash ? slash + 1 : cl.infile);
}

// Reads the Info file's entry blocks, and its section lines when the
// command line gave no section; with --remove-exactly there is nothing to
// read.
void
read_info_file(command_line *cl, info_file *info)
{
  if (!remove_exactly) {
    if (cl->debug_flag)
      note("debug: reading input file %s", cl->infile);
    size_t size;
    info->data = readfile(cl->infile, &size, nullptr, nullptr, nullptr);
    info->lines = findlines(info->data, size, &info->nlines);
  } else {
    info->lines.emplace_back();
  }
  info->n_entries =
      parse_input(info->lines, info->nlines, &cl->input_sections, &info->entries, cl->delete_flag);
}

// Fills what the entries of the command line lack from the Info file's
// last entry and its base name, or takes the Info file's entries when the
// command line gave none, and lays them out; a run with no entry at all
// ends here.
void
complete_new_entries(command_line *cl, info_file *info, const std::string &base_name)
{
  const bool entries_from_options = cl->entries_to_add != nullptr;
  if (!entries_from_options) {
    cl->entries_to_add = info->entries;
    cl->n_entries_to_add = info->n_entries;
    info->entries = nullptr;
  } else if (!info->entries) {
    add_missing_names(cl->entries_to_add, base_name.c_str());
  } else {
    split_result last = split_entry(info->entries->text);
    if (last.has_name)
      add_missing_names(cl->entries_to_add,
                        last.name[0] == '*' ? last.name.c_str() : base_name.c_str());
    if (last.has_description)
      add_missing_descriptions(cl->entries_to_add, last.description);
  }
  add_missing_basenames(cl->entries_to_add, base_name.c_str());
  if (indent_flag && !getenv("DIRKEEPER_NO_INDENT"))
    reformat_new_entries(cl->entries_to_add, cl->calign, cl->align, cl->maxwidth);
  if (!cl->input_sections) {
    spec_section *s = new spec_section;
    s->name = "Miscellaneous";
    cl->input_sections = s;
  }
  if (!cl->entries_to_add) {
    if (!cl->quiet_flag)
      warning(_("no info dir entry in `%s'"), cl->infile);
    exit(EXIT_SUCCESS);
  }
  if (entries_from_options)
    for (spec_entry *e = cl->entries_to_add; e; e = e->next) {
      e->entry_sections = cl->input_sections;
      e->entry_sections_tail = nullptr;
    }
}

// Marks the items that name the Info file, trying the entries of the
// command line when its base name names none, and the sections that this
// empties.
void
mark_deletions(const command_line &cl, dir_file *dir, const std::string &base_name)
{
  int something_deleted = mark_entry_for_deletion(dir->lines, dir->nlines, base_name.c_str());
  if (!something_deleted && !remove_exactly)
    for (spec_entry *e = cl.entries_to_add; e; e = e->next)
      if (mark_entry_for_deletion(dir->lines, dir->nlines, e->text.c_str()))
        something_deleted = 1;
  if (something_deleted && !keep_old_flag)
    remove_emptied_sections(dir->lines, dir->nodes);
  if (!something_deleted && !cl.quiet_flag)
    warning(_("no entries found for `%s'; nothing deleted"), cl.infile);
}

// Places the new entries in the sections that exist and the sections
// still missing in the Top node. Without a Top node a missing section has
// nowhere to go, and the run fails before anything is written, unless
// --add-once already found its one place in a section that exists.
void
place_additions(const command_line &cl, dir_file *dir)
{
  place_new_entries(dir->lines, dir->nodes, cl.entries_to_add, cl.n_entries_to_add,
                    cl.input_sections);
  spec_section *unplaced = place_new_sections(dir->lines, dir->nodes, cl.input_sections);
  if (!unplaced)
    return;
  if (!add_entries_into_all_matching_sections)
    for (spec_entry *e = cl.entries_to_add; e; e = e->next)
      if (e->placed)
        return;
  fatal(_("%s: no node `Top' to add section `%s' to"), dir->opened_name.c_str(),
        unplaced->name.c_str());
}

void
write_dir_file(const command_line &cl, dir_file *dir)
{
  if (cl.debug_flag)
    note("debug: writing dir file %s", dir->opened_name.c_str());
  if (chicken_flag)
    note("test mode, not updating dir file %s", dir->opened_name.c_str());
  else
    output_dirfile(dir->opened_name, dir->nlines, dir->lines, cl.n_entries_to_add,
                   cl.entries_to_add, cl.input_sections, dir->compression_program);
}

// Frees the new entries and sections, and the argument vector when the
// old-style rewriting made a new one.
void
free_command_line(command_line *cl, char **argv, char **original_argv)
{
  free_spec_entries(cl->entries_to_add);
  free_spec_sections(cl->input_sections);
  if (argv != original_argv) {
    for (char **arg = argv; *arg; arg++)
      free(*arg);
    free(argv);
  }
}

}  // namespace

int
main(int argc, char **argv)
{
  startup_program("dirkeeper");

  char **original_argv = argv;
  munge_old_style_debian_options(argc, argv, &argc, &argv);
  command_line cl;
  parse_command_line(argc, argv, &cl);
  require_both_files(cl);
  refuse_irregular_inputs(cl);

  dir_lock lock;
  lock_dir_file(cl, &lock);
  dir_file dir;
  read_dir_file(cl, &dir);
  if (!cl.delete_flag && psecreg)
    add_regex_sections(dir.nodes, &cl);
  std::string base_name = info_base_name(cl);
  info_file info;
  read_info_file(&cl, &info);

  if (cl.delete_flag) {
    mark_deletions(cl, &dir, base_name);
  } else {
    complete_new_entries(&cl, &info, base_name);
    place_additions(cl, &dir);
  }
  write_dir_file(cl, &dir);
  free_command_line(&cl, argv, original_argv);
  return EXIT_SUCCESS;
}
