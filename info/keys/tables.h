// The built-in key tables, written in key notation and turned into the
// key file's section bytes once.
#ifndef SCRIVEL_INFO_KEYS_TABLES_H
#define SCRIVEL_INFO_KEYS_TABLES_H

// The four built-in key sections, with their lengths.
extern const unsigned char *const default_quillon_like_info_keys;
extern const unsigned char *const default_quillon_like_ea_keys;
extern const unsigned char *const default_vi_like_info_keys;
extern const unsigned char *const default_vi_like_ea_keys;
extern const unsigned default_quillon_like_info_keys_len;
extern const unsigned default_quillon_like_ea_keys_len;
extern const unsigned default_vi_like_info_keys_len;
extern const unsigned default_vi_like_ea_keys_len;

#endif
