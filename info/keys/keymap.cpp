// Key maps and binding: every binding goes through keymap_bind_keyseq,
// which keeps the maps and the commands' key lists in step.
#include "keys/keymap.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "keys/keyfile.h"
#include "keys/tables.h"
#include "screen/window.h"
#include "xalloc.h"

Keymap info_keymap = nullptr;
Keymap echo_area_keymap = nullptr;
int vi_keys_p = 0;

static bool
keeps_no_records(const InfoCommand *function)
{
  return !function || function == InfoCmd(info_do_lowercase_version) ||
         function == InfoCmd(ea_insert);
}

Keymap
keymap_make_keymap()
{
  Keymap map = static_cast<Keymap>(xmalloc(256 * sizeof(KEYMAP_ENTRY)));
  for (int i = 0; i < 256; i++) {
    map[i].type = KE_COMMAND;
    bool upper = (i >= 'A' && i <= 'Z') || (i >= 'A' + 128 && i <= 'Z' + 128);
    map[i].function = upper ? InfoCmd(info_do_lowercase_version) : nullptr;
  }
  return map;
}

static void
add_function_keyseq(InfoCommand *function, const char *keyseq, Keymap rootmap)
{
  if (keeps_no_records(function))
    return;
  FUNCTION_KEYSEQ *ks = static_cast<FUNCTION_KEYSEQ *>(xmalloc(sizeof(FUNCTION_KEYSEQ)));
  ks->next = function->keys;
  ks->map = rootmap;
  ks->keyseq = xstrdup(keyseq);
  function->keys = ks;
}

static void
remove_function_keyseq(InfoCommand *function, const char *keyseq, Keymap rootmap)
{
  if (keeps_no_records(function))
    return;
  for (FUNCTION_KEYSEQ **p = &function->keys; *p; p = &(*p)->next) {
    FUNCTION_KEYSEQ *ks = *p;
    if (ks->map == rootmap && strcmp(ks->keyseq, keyseq) == 0) {
      *p = ks->next;
      free(ks->keyseq);
      free(ks);
      return;
    }
  }
  abort();
}

// Whether walking keyseq from rootmap ends on entry key of map.  Matching
// the last byte alone would take the record of another entry with the same
// final byte (ESC O A beside ESC ESC O A) and later abort on a missing one.
static bool
keyseq_reaches(const char *keyseq, Keymap rootmap, Keymap map, int key)
{
  Keymap m = rootmap;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(keyseq); *p; p++) {
    if (!p[1]) {
      if (m != map || *p != key)
        return false;
      if (m[*p].type != KE_COMMAND)
        abort();
      return true;
    }
    if (m[*p].type != KE_KEYMAP)
      return false;
    m = keymap_of(m[*p]);
  }
  return false;
}

static FUNCTION_KEYSEQ *
find_function_keyseq(Keymap map, int key, Keymap rootmap)
{
  if (map[key].type != KE_COMMAND)
    abort();
  InfoCommand *function = map[key].function;
  if (!function)
    return nullptr;
  for (FUNCTION_KEYSEQ *ks = function->keys; ks; ks = ks->next)
    if (ks->map == rootmap && keyseq_reaches(ks->keyseq, rootmap, map, key))
      return ks;
  return nullptr;
}

void
keymap_discard_keymap(Keymap map, Keymap rootmap)
{
  if (!map)
    return;
  if (!rootmap)
    rootmap = map;
  for (int i = 0; i < 256; i++) {
    if (map[i].type == KE_COMMAND) {
      FUNCTION_KEYSEQ *ks = find_function_keyseq(map, i, rootmap);
      if (ks)
        remove_function_keyseq(map[i].function, ks->keyseq, rootmap);
    } else {
      keymap_discard_keymap(keymap_of(map[i]), rootmap);
      // Nothing may walk into the freed map any more.
      map[i].type = KE_COMMAND;
      map[i].function = nullptr;
    }
  }
  free(map);
}

int
keymap_bind_keyseq(Keymap map, const char *keyseq, const KEYMAP_ENTRY *keyentry)
{
  if (!keyseq || !*keyseq)
    return 0;
  Keymap root = map;
  Keymap m = map;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(keyseq); *p; p++) {
    unsigned char c = *p;
    bool last = !p[1];
    if (m[c].type == KE_COMMAND) {
      FUNCTION_KEYSEQ *ks = find_function_keyseq(m, c, root);
      if (ks)
        remove_function_keyseq(m[c].function, ks->keyseq, root);
      if (!last) {
        m[c].type = KE_KEYMAP;
        m[c].function = reinterpret_cast<InfoCommand *>(keymap_make_keymap());
      }
    } else if (last) {
      keymap_discard_keymap(keymap_of(m[c]), root);
    }
    if (!last) {
      m = keymap_of(m[c]);
    } else {
      add_function_keyseq(keyentry->function, keyseq, root);
      m[c] = *keyentry;
    }
  }
  return 1;
}

// Applies a key section of the user's file, or nothing when there was none.
static void
apply_user_section(Keymap map, const unsigned char *section, unsigned len)
{
  if (len)
    section_to_keymaps(map, section, len);
}

void
initialize_info_keymaps()
{
  if (!info_keymap) {
    info_keymap = keymap_make_keymap();
    echo_area_keymap = keymap_make_keymap();
  }

  for (int c = 0; c < 256; c++)
    if (isprint(c) && echo_area_keymap[c].type == KE_COMMAND) {
      FUNCTION_KEYSEQ *ks = find_function_keyseq(echo_area_keymap, c, echo_area_keymap);
      if (ks)
        remove_function_keyseq(echo_area_keymap[c].function, ks->keyseq, echo_area_keymap);
      echo_area_keymap[c].function = InfoCmd(ea_insert);
    }

  bool suppress_info = false, suppress_ea = false;
  if (fetch_user_maps()) {
    suppress_info = user_info_keys_len && user_info_keys[0];
    suppress_ea = user_ea_keys_len && user_ea_keys[0];
  }

  if (vi_keys_p) {
    if (!suppress_info)
      section_to_keymaps(info_keymap, default_vi_like_info_keys, default_vi_like_info_keys_len);
    if (!suppress_ea)
      section_to_keymaps(echo_area_keymap, default_vi_like_ea_keys, default_vi_like_ea_keys_len);
  } else {
    if (!suppress_info)
      section_to_keymaps(info_keymap, default_quillon_like_info_keys,
                         default_quillon_like_info_keys_len);
    if (!suppress_ea)
      section_to_keymaps(echo_area_keymap, default_quillon_like_ea_keys,
                         default_quillon_like_ea_keys_len);
  }

  apply_user_section(info_keymap, user_info_keys, user_info_keys_len);
  apply_user_section(echo_area_keymap, user_ea_keys, user_ea_keys_len);
  if (user_vars_len)
    section_to_vars(user_vars, user_vars_len);
  window_text_keymap = info_keymap;
  window_echo_area_keymap = echo_area_keymap;
}
