// Message-catalog shorthands shared by all four programs.
#ifndef SCRIVEL_LIB_I18N_H
#define SCRIVEL_LIB_I18N_H

#include <libintl.h>

#define _(String) gettext(String)
#define N_(String) (String)

#endif
