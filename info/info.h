// The reader's entry: the option state that the command line sets.
//
// --vi-keys sets vi_keys_p of the key maps (infomap.h) and the two
// malformed-multibyte options set show_malformed_multibyte_p of the line
// layout (layout.h).
//
// Every variable here is set only while main reads the options (and when
// it turns a run with a non-terminal standard output into batch output);
// afterwards the rest of the reader only reads them.
#ifndef INFO_INFO_H
#define INFO_INFO_H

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

// --raw-escapes / -R (the default) and --no-raw-escapes; read by line layout.
extern int raw_escapes_p;

// --strict-node-location; read by node lookup.
extern int strict_node_location_p;

// Puts the directory part of filename in front of the search path.
void add_file_directory_to_path(char *filename);

// Prints the usage text on standard output and ends the run with status 0,
// or 1 when the text could not be written.
[[noreturn]] void info_short_help();

#endif
