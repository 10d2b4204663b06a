// Key maps.
#ifndef SCRIVEL_INFOMAP_H
#define SCRIVEL_INFOMAP_H

// Set by the option --vi-keys: the vi-like built-in tables are bound
// instead of the default ones.
extern int vi_keys_p;

#endif
