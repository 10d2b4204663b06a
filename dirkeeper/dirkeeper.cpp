// dirkeeper: enters the directory entries of one Info file into a dir
// file, or removes them.
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace

int
main(int argc, char **argv)
{
  startup_program("dirkeeper");

  char **original_argv = argv;
  munge_old_style_debian_options(argc, argv, &argc, &argv);
  command_line cl;
  parse_command_line(argc, argv, &cl);
  if (!cl.infile)
    fatal("%s", _("No input file specified; try --help for more information."));
  if (!cl.have_dirfile)
    fatal("%s", _("No dir file specified; try --help for more information."));

  // From reading the dir file until its replacement is renamed in, no
  // other run may read it, or one of the two installs would be lost; the
  // lock is on the directory where the file really lives, which runs that
  // name it through a link from elsewhere share.
  dir_lock lock;
  if (!chicken_flag &&
      !lock.acquire(file_to_replace(cl.dirfile.c_str()), dir_lock_timeout_seconds * 1000))
    fatal(_("%s: could not lock its directory within %d seconds"), cl.dirfile.c_str(),
          dir_lock_timeout_seconds);
  if (cl.debug_flag)
    note("debug: reading dir file %s", cl.dirfile.c_str());
  std::string opened_dirfilename, compression_program;
  size_t dir_size;
  char *dir_data = readfile(cl.dirfile.c_str(), &dir_size, ensure_dirfile_exists,
                            &opened_dirfilename, &compression_program);
  int dir_nlines;
  std::vector<line_data> dir_lines = findlines(dir_data, dir_size, &dir_nlines);
  node *dir_nodes = nullptr;
  parse_dir_file(dir_lines, dir_nlines, &dir_nodes);

  if (!cl.delete_flag && psecreg)
    add_regex_sections(dir_nodes, &cl);

  std::string infile_sans_info;
  if (remove_exactly) {
    infile_sans_info = cl.infile;
  } else {
    std::string infile = cl.infile;
    size_t slash = infile.rfind('/');
    infile_sans_info =
        strip_info_suffix(slash == std::string::npos ? cl.infile : cl.infile + slash + 1);
  }

  std::vector<line_data> input_lines;
  int input_nlines = 0;
  char *input_data = nullptr;
  if (!remove_exactly) {
    if (cl.debug_flag)
      note("debug: reading input file %s", cl.infile);
    size_t input_size;
    input_data = readfile(cl.infile, &input_size, nullptr, nullptr, nullptr);
    input_lines = findlines(input_data, input_size, &input_nlines);
  } else {
    input_lines.emplace_back();
  }
  spec_entry *entries_to_add_from_file = nullptr;
  int n_file_entries = parse_input(input_lines, input_nlines, &cl.input_sections,
                                   &entries_to_add_from_file, cl.delete_flag);

  const bool entries_from_options = cl.entries_to_add != nullptr;
  if (!cl.delete_flag) {
    if (!entries_from_options) {
      cl.entries_to_add = entries_to_add_from_file;
      cl.n_entries_to_add = n_file_entries;
    } else if (!entries_to_add_from_file) {
      add_missing_names(cl.entries_to_add, infile_sans_info.c_str());
    } else {
      split_result last = split_entry(entries_to_add_from_file->text);
      if (last.has_name)
        add_missing_names(cl.entries_to_add,
                          last.name[0] == '*' ? last.name.c_str() : infile_sans_info.c_str());
      if (last.has_description)
        add_missing_descriptions(cl.entries_to_add, last.description);
    }
    add_missing_basenames(cl.entries_to_add, infile_sans_info.c_str());
    if (indent_flag && !getenv("DIRKEEPER_NO_INDENT"))
      reformat_new_entries(cl.entries_to_add, cl.calign, cl.align, cl.maxwidth);
    if (!cl.input_sections) {
      spec_section *s = new spec_section;
      s->name = "Miscellaneous";
      cl.input_sections = s;
    }
    if (!cl.entries_to_add) {
      if (!cl.quiet_flag)
        warning(_("no info dir entry in `%s'"), cl.infile);
      exit(EXIT_SUCCESS);
    }
    if (entries_from_options)
      for (spec_entry *e = cl.entries_to_add; e; e = e->next) {
        e->entry_sections = cl.input_sections;
        e->entry_sections_tail = nullptr;
      }
  }

  int something_deleted = 0;
  if (cl.delete_flag) {
    something_deleted = mark_entry_for_deletion(dir_lines, dir_nlines, infile_sans_info.c_str());
    if (!something_deleted && !remove_exactly)
      for (spec_entry *e = cl.entries_to_add; e; e = e->next)
        if (mark_entry_for_deletion(dir_lines, dir_nlines, e->text.c_str()))
          something_deleted = 1;
    if (something_deleted && !keep_old_flag)
      remove_emptied_sections(dir_lines, dir_nodes);
  } else {
    place_new_entries(dir_lines, dir_nodes, cl.entries_to_add, cl.n_entries_to_add,
                      cl.input_sections);
    place_new_sections(dir_lines, dir_nodes, cl.input_sections);
  }

  if (cl.delete_flag && !something_deleted && !cl.quiet_flag)
    warning(_("no entries found for `%s'; nothing deleted"), cl.infile);

  if (cl.debug_flag)
    note("debug: writing dir file %s", opened_dirfilename.c_str());
  if (chicken_flag)
    note("test mode, not updating dir file %s", opened_dirfilename.c_str());
  else
    output_dirfile(opened_dirfilename, dir_nlines, dir_lines, cl.n_entries_to_add,
                   cl.entries_to_add, cl.input_sections, compression_program);

  if (entries_to_add_from_file != cl.entries_to_add)
    free_spec_entries(entries_to_add_from_file);
  free_spec_entries(cl.entries_to_add);
  free_spec_sections(cl.input_sections);
  free_dir_nodes(dir_nodes);
  free(input_data);
  free(dir_data);
  if (argv != original_argv) {
    for (char **arg = argv; *arg; arg++)
      free(*arg);
    free(argv);
  }
  return EXIT_SUCCESS;
}
