#include "version.h"

#include "i18n.h"

void
print_version_notice(const char *year)
{
  printf(_("Copyright (C) %s the Ulvar scrivel developers.\n"), year);
  fputs(_("This program is offered as it is, without any warranty.\n"), stdout);
}

void
print_help_closing(FILE *out)
{
  // The project has no web address of its own; its repository is its home.
  fputs(_("\nReport problems with this program to the scrivel developers\n"
          "through the source repository it was built from.\n"
          "scrivel home page: the README.md file of that repository.\n"),
        out);
}
