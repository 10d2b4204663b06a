// The option state that the reader's command line sets.
//
// Options that only one layer reads set that layer's own variable:
// --vi-keys sets vi_keys_p (keys/keymap.h), --raw-escapes and the
// malformed-multibyte options set raw_escapes_p and
// show_malformed_multibyte_p (store/escapes.h), --strict-node-location sets
// strict_node_location_p (store/files.h).
//
// Every variable here is set only while main reads the options (and when
// it turns a run with a non-terminal standard output into batch output);
// afterwards the rest of the reader only reads them.
#ifndef SCRIVEL_INFO_OPTIONS_H
#define SCRIVEL_INFO_OPTIONS_H

// --file: an owned copy; a later --file replaces it.
extern char *user_filename;

// Each --node appends its argument (not a copy); NULL-terminated, with
// user_nodenames_index entries in user_nodenames_slots slots.
extern char **user_nodenames;
extern int user_nodenames_index;
extern int user_nodenames_slots;

// --output (an owned copy), or "-" when standard output is not a terminal.
extern char *user_output_filename;

// --apropos and its string (an owned copy).
extern int apropos_p;
extern char *apropos_search_string;

// --index-search and its string (an owned copy).
extern int index_search_p;
extern char *index_search_string;

// --show-options, --usage, -O.
extern int goto_invocation_p;

// --where, --location, -w.
extern int print_where_p;

// --help / -h and --version.
extern int print_help_p;
extern int print_version_p;

// --subnodes / -s, or batch output to a non-terminal; read by batch output.
extern int dump_subnodes;

#endif
