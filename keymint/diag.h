// keymint's diagnostics on standard error, each after the program name.
#ifndef SCRIVEL_KEYMINT_DIAG_H
#define SCRIVEL_KEYMINT_DIAG_H

// The message, then " - " and the system's text when error_code is not 0.
void error_message(int error_code, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Reports a fault in the key source at a line.
void syntax_error(const char *filename, unsigned linenum, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));

// The hint after a usage error, without the program name.
void suggest_help();

#endif
