// Regular-expression search over byte ranges.
#ifndef SCRIVEL_INFO_STORE_REGEXP_H
#define SCRIVEL_INFO_STORE_REGEXP_H

#include "store/search.h"

search_result regexp_search(const char *regexp, SEARCH_BINDING *binding, long *poff,
                            SEARCH_BINDING *match);

// Voids the remembered regular-expression matches of a text that is
// about to be released or replaced (or of every text, for NULL).
void regexp_forget_text(const char *text);

#endif
