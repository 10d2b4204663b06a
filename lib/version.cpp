#include "version.h"

#include "i18n.h"

const char *
version_notice()
{
  return _("Copyright (C) 2026 the Ulvar scrivel developers.\n"
           "This program is offered as it is, without any warranty.\n");
}
