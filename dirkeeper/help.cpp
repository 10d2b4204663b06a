#include <cstdio>

#include "diag.h"
#include "i18n.h"
#include "options.h"
#include "version.h"

void
print_help()
{
  printf(_("Usage: %s [OPTION]... [INFO-FILE [DIR-FILE]]\n"), progname);
  puts("");
  fputs(_("Add or remove entries in INFO-FILE from the Info directory DIR-FILE.\n"), stdout);
  fputs(_("INFO-FILE and DIR-FILE are required unless the --info-file\n\
or --dir-file (or --info-dir) options are given, respectively.\n"),
        stdout);
  puts("");
  fputs(_("Options:\n\
 --add-once          add only to first matching section, not all.\n\
 --align=COL         start description of new entries at column COL.\n\
 --calign=COL        format second and subsequent description lines to\n\
                       start at column COL.\n"),
        stdout);
  fputs(_(" --debug             report what is being done.\n"), stdout);
  fputs(_(" --delete            delete existing entries for INFO-FILE from DIR-FILE;\n\
                      don't insert any new entries.\n"),
        stdout);
  fputs(_(" --description=TEXT  the description of the entry is TEXT; used with\n\
                      the --name option to become synonymous with the\n\
                      --entry option.\n"),
        stdout);
  fputs(_(" --dir-file=NAME     specify file name of Info directory file;\n\
                      equivalent to using the DIR-FILE argument.\n"),
        stdout);
  fputs(_(" --dry-run           same as --test.\n"), stdout);
  fputs(_(" --entry=TEXT        insert TEXT as an Info directory entry,\n\
                      overriding any corresponding entry from DIR-FILE.\n\
                      TEXT is written as an Info menu item line followed\n\
                       by zero or more extra lines starting with whitespace.\n\
                      If you specify more than one entry, all are added.\n\
                      If you don't specify any entries, they are determined\n\
                       from information in the Info file itself.\n"),
        stdout);
  fputs(_(" --help              display this help and exit.\n"), stdout);
  fputs(_(" --info-dir=DIR      same as --dir-file=DIR/dir.\n"), stdout);
  fputs(_(" --info-file=FILE    specify Info file to install in the directory;\n\
                      equivalent to using the INFO-FILE argument.\n"),
        stdout);
  fputs(_(" --item=TEXT         same as --entry=TEXT.\n"), stdout);
  fputs(_(" --keep-old          do not replace entries, or remove empty sections.\n"), stdout);
  fputs(_(" --maxwidth, --max-width=COL  wrap description at column COL.\n"), stdout);
  fputs(_(" --menuentry=TEXT    same as --name=TEXT.\n"), stdout);
  fputs(_(" --name=TEXT         the name of the entry is TEXT; used with --description\n\
                      to become synonymous with the --entry option.\n"),
        stdout);
  fputs(_(" --no-indent         do not format new entries in the DIR file.\n"), stdout);
  fputs(_(" --quiet             suppress warnings.\n"), stdout);
  fputs(_(" --regex=R           put this file's entries in all sections that match the\n\
                      regular expression R (ignoring case).\n"),
        stdout);
  fputs(_(" --remove            same as --delete.\n"), stdout);
  fputs(_(" --remove-exactly    only remove if the info file name matches exactly;\n\
                      suffixes such as .info and .gz are not ignored.\n"),
        stdout);
  fputs(_(" --section=SEC       put entries in section SEC of the directory.\n\
                      If you specify more than one section, all the entries\n\
                       are added in each of the sections.\n\
                      If you don't specify any sections, they are determined\n\
                       from information in the Info file itself.\n"),
        stdout);
  fputs(_(" --section R SEC     equivalent to --regex=R --section=SEC --add-once.\n"), stdout);
  fputs(_(" --silent            suppress warnings.\n"), stdout);
  fputs(_(" --test              suppress updating of DIR-FILE.\n"), stdout);
  fputs(_(" --version           display version information and exit.\n"), stdout);
  print_help_closing(stdout);
}
