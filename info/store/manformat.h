// Running the manual-page formatter and cleaning what it writes.
#ifndef SCRIVEL_INFO_STORE_MANFORMAT_H
#define SCRIVEL_INFO_STORE_MANFORMAT_H

// How long the formatter may take to write its first output before it is
// killed; 15 seconds, shortened only by tests.
extern int man_first_output_seconds;

// The page's text as the formatter writes it, cleaned, or null.
char *get_manpage_contents(const char *pagename);
// Removes overstriking in place.
void clean_manpage(char *manpage);
// True when a page specification may be handed to the formatter.
bool manpage_spec_acceptable(const char *spec);

#endif
