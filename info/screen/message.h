// Echo-area messages and the reader's message buffer, in which messages and
// the reader's own nodes (help, completions, lists) are built.
#ifndef SCRIVEL_INFO_SCREEN_MESSAGE_H
#define SCRIVEL_INFO_SCREEN_MESSAGE_H

#include <cstdarg>

struct NODE;
struct text_buffer;

void initialize_message_buffer();
void printf_to_message_buffer(const char *format, ...) __attribute__((format(printf, 1, 2)));
NODE *message_buffer_to_node();
NODE *build_message_node(const char *format, va_list ap) __attribute__((format(printf, 1, 0)));
NODE *format_message_node(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The node shares CONTENTS, which the caller keeps alive and frees.
NODE *string_to_node(char *contents);

void window_clear_echo_area();
void vwindow_message_in_echo_area(const char *format, va_list ap)
    __attribute__((format(printf, 1, 0)));
// Replaces the current message.
void window_message_in_echo_area(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Shows a temporary message over the current one, which
// unmessage_in_echo_area brings back.
void message_in_echo_area(const char *format, ...) __attribute__((format(printf, 1, 2)));
void unmessage_in_echo_area();

int message_buffer_length_this_line();
// The caller's buffer must hold max(count, strlen(string) + 1) + 1 bytes.
int pad_to(int count, char *string);

#endif
