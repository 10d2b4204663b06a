// Manual pages shown as nodes of the internal file "*manpages*".
#ifndef SCRIVEL_INFO_STORE_MAN_H
#define SCRIVEL_INFO_STORE_MAN_H

#include <cstddef>

struct FILE_BUFFER;
struct NODE;
struct REFERENCE;
struct SEARCH_BINDING;

#define MANPAGE_FILE_BUFFER_NAME "*manpages*"

// Called after appending a page moved the buffer's text away from
// old_text (old_size bytes), so that whoever keeps node records over the
// old text replaces them; installed by the window histories.
typedef void MANPAGE_MOVE_NOTIFIER(FILE_BUFFER *file_buffer, const char *old_text, size_t old_size);
extern MANPAGE_MOVE_NOTIFIER *manpage_text_moved_notifier;

FILE_BUFFER *create_manpage_file_buffer();
// The page's node, formatting and appending the page on first request.
NODE *get_manpage_node(FILE_BUFFER *file_buffer, const char *pagename);
// A page for a name that stands for a document; never for a dir file name.
NODE *make_manpage_node(const char *pagename);
NODE *manpage_node_of_file_buffer(FILE_BUFFER *file_buffer, const char *pagename);

REFERENCE **xrefs_of_manpage(NODE *node);
long locate_manpage_xref(NODE *node, long pos, int dir);
REFERENCE **manpage_xrefs_in_binding(NODE *node, SEARCH_BINDING *binding);

#endif
