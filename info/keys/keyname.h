// The printed forms of keys and key sequences, the keys that run a
// command, and the expansion of key references in documentation.
#ifndef SCRIVEL_INFO_KEYS_KEYNAME_H
#define SCRIVEL_INFO_KEYS_KEYNAME_H

struct InfoCommand;
typedef struct keymap_entry *Keymap;

// Key texts; each result lives in storage of its own routine and is
// overwritten by that routine's next call.
const char *pretty_keyname(unsigned char key);
const char *pretty_keyseq(const char *keyseq);
const char *where_is_internal(Keymap map, InfoCommand *cmd);
const char *where_is(Keymap map, InfoCommand *cmd);

// Replaces every \[command] reference by the keys that run it.  With
// for_format set, the "%" of each inserted key text is doubled, for texts
// that are then used as a printf format (the welcome line, the index-search
// message).  The result is valid until the next call.
const char *replace_in_documentation(const char *string, int help_is_only_window_p,
                                     int for_format = 0);

#endif
