// Checked allocation: these never return a null pointer for a non-zero
// size; on exhaustion the program reports it and exits with exit_failure.
#ifndef SCRIVEL_LIB_XALLOC_H
#define SCRIVEL_LIB_XALLOC_H

#include <cstddef>

// The exit status on exhaustion; always 1.
extern int exit_failure;

// The program's fixed name for the exhaustion report; each main sets it
// first thing ("info", "keymint", "dirkeeper" or "entrysort").
extern const char *program_name;

// Called once by xalloc_die before the report, when set: the reader puts
// the terminal back first, so that the report is seen and the shell works.
extern void (*xalloc_die_notifier)();

void *xmalloc(size_t n);
void *xzalloc(size_t n);
void *xrealloc(void *p, size_t n);
void *x2nrealloc(void *p, size_t *pn, size_t s);
void *x2realloc(void *p, size_t *pn);
void *xmemdup(const void *p, size_t n);
char *xstrdup(const char *s);
[[noreturn]] void xalloc_die();

#endif
