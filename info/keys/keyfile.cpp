// The binary key file: finding, checking and splitting it into sections,
// and applying key and variable sections, the built-in tables' included.
#include "keys/keyfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "i18n.h"
#include "keys/keymap.h"
#include "keys/variables.h"
#include "openfile.h"
#include "ownership.h"
#include "screen/terminal.h"
#include "store/diag.h"

const unsigned char *user_info_keys = nullptr;
const unsigned char *user_ea_keys = nullptr;
const unsigned char *user_vars = nullptr;
unsigned user_info_keys_len = 0;
unsigned user_ea_keys_len = 0;
unsigned user_vars_len = 0;

namespace {

const unsigned char header_magic[4] = {0x01, 'I', 'n', 'f'};
const unsigned char trailer_magic[4] = {'A', 'l', 'f', 'n'};
const char key_file_version[] = "5.1";
const long key_file_max_size = 102400;

// The file's bytes; the recorded sections point into them until the
// process ends.
std::vector<unsigned char> &
key_file_contents()
{
  static std::vector<unsigned char> contents;
  return contents;
}

long
filesize(int fd)
{
  off_t here = lseek(fd, 0, SEEK_CUR);
  if (here < 0)
    return 0;
  off_t end = lseek(fd, 0, SEEK_END);
  lseek(fd, here, SEEK_SET);
  return end < 0 ? 0 : static_cast<long>(end);
}

// Reads a section length, two radix-64 digits low digit first.
long
getint(const unsigned char **p)
{
  if ((*p)[0] >= 64 || (*p)[1] >= 64)
    return -1;
  long value = (*p)[0] + 64L * (*p)[1];
  *p += 2;
  return value;
}

bool
read_whole(int fd, unsigned char *buf, long size)
{
  long done = 0;
  while (done < size) {
    ssize_t n = read(fd, buf + done, static_cast<size_t>(size - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += n;
  }
  return true;
}

void
forget_user_sections()
{
  user_info_keys = user_ea_keys = user_vars = nullptr;
  user_info_keys_len = user_ea_keys_len = user_vars_len = 0;
}

}  // namespace

int
fetch_user_maps()
{
  forget_user_sections();

  std::string filename;
  if (const char *keymint = getenv("KEYMINT"))
    filename = keymint;
  else if (const char *home = getenv("HOME"))
    filename = std::string(home) + "/.info";
  else
    return 0;

  // Opened as documents are, so that a FIFO or a device named here never
  // keeps the session from starting.
  struct stat st;
  int error = 0;
  unique_fd guard = open_regular(filename.c_str(), &st, &error);
  if (!guard.valid()) {
    if (error != ENOENT)
      info_error("%s: %s", filename.c_str(), open_regular_error_text(error));
    return 0;
  }
  int fd = guard.get();

  long size = filesize(fd);
  if (size < 10) {
    info_error(_("Ignoring invalid keymint file `%s' - too small"), filename.c_str());
    return 0;
  }
  if (size > key_file_max_size) {
    info_error(_("Ignoring invalid keymint file `%s' - too big"), filename.c_str());
    return 0;
  }

  std::vector<unsigned char> &buf = key_file_contents();
  buf.assign(static_cast<size_t>(size), 0);
  if (!read_whole(fd, buf.data(), size)) {
    info_error(_("Error reading keymint file `%s' - short read"), filename.c_str());
    return 0;
  }

  if (memcmp(buf.data(), header_magic, 4) != 0 ||
      memcmp(buf.data() + size - 4, trailer_magic, 4) != 0) {
    info_error(_("Invalid keymint file `%s' (bad magic numbers) -- run "
                 "keymint to update it"),
               filename.c_str());
    return 0;
  }
  if (size < 12 || memcmp(buf.data() + 4, key_file_version, 4) != 0) {
    info_error(_("Your keymint file `%s' is out of date -- run keymint to "
                 "update it"),
               filename.c_str());
    return 0;
  }

  const unsigned char *p = buf.data() + 8;
  const unsigned char *trailer = buf.data() + size - 4;
  while (p < trailer) {
    unsigned char code = *p++;
    long len = getint(&p);
    if (len < 0 || len > trailer - p) {
      info_error(_("Invalid keymint file `%s' (bad section length) -- run "
                   "keymint to update it"),
                 filename.c_str());
      return 0;
    }
    switch (code) {
    case 'i':
      user_info_keys = p;
      user_info_keys_len = static_cast<unsigned>(len);
      break;
    case 'e':
      user_ea_keys = p;
      user_ea_keys_len = static_cast<unsigned>(len);
      break;
    case 'v':
      user_vars = p;
      user_vars_len = static_cast<unsigned>(len);
      break;
    default:
      info_error(_("Invalid keymint file `%s' (bad section code) -- run "
                   "keymint to update it"),
                 filename.c_str());
      return 0;
    }
    p += len;
  }
  return 1;
}

// The terminal's string for a special-key code of a key section; an empty
// string describes no key.
static const char *
special_key_string(unsigned char code)
{
  const char *s = nullptr;
  switch (code) {
  case 1:
    s = term_kr;
    break;
  case 2:
    s = term_kl;
    break;
  case 3:
    s = term_ku;
    break;
  case 4:
    s = term_kd;
    break;
  case 5:
    s = term_kP;
    break;
  case 6:
    s = term_kN;
    break;
  case 7:
    s = term_kh;
    break;
  case 8:
    s = term_ke;
    break;
  case 9:
    s = term_kx;
    break;
  case 10:
    s = term_ki;
    break;
  }
  return s && *s ? s : nullptr;
}

int
decode_keys(const unsigned char *src, unsigned slen, unsigned char *dst, unsigned dlen)
{
  const unsigned char special_marker = 0x0B;
  unsigned out = 0;
  auto put = [&](unsigned char b) {
    if (out + 1 < dlen)
      dst[out++] = b;
  };
  int ok = 1;
  for (unsigned i = 0; i < slen && ok;) {
    unsigned char c = src[i];
    if ((c & 0x7F) != special_marker) {
      put(c);
      i++;
      continue;
    }
    unsigned char meta = c & 0x80;
    unsigned char code = i + 1 < slen ? src[i + 1] : 0;
    i += 2;
    if (code >= 1 && code <= 10) {
      const char *s = special_key_string(code);
      if (!s) {
        ok = 0;
        break;
      }
      for (; *s; s++)
        put(static_cast<unsigned char>(*s) | meta);
    } else {
      put(special_marker | meta);
    }
  }
  if (dlen)
    dst[out] = 0;
  return ok;
}

int
section_to_keymaps(Keymap map, const unsigned char *table, unsigned len)
{
  unsigned char stop = len ? table[0] : 0;
  enum {
    looking,
    in_keyseq,
    want_action
  } state = looking;
  unsigned start = 0, seqlen = 0;
  for (unsigned i = 1; i < len; i++) {
    unsigned char b = table[i];
    switch (state) {
    case looking:
      if (b) {
        start = i;
        state = in_keyseq;
      }
      break;
    case in_keyseq:
      if (!b) {
        seqlen = i - start;
        state = want_action;
      }
      break;
    case want_action: {
      unsigned char keys[256];
      if (decode_keys(table + start, seqlen, keys, sizeof keys)) {
        KEYMAP_ENTRY entry;
        entry.type = KE_COMMAND;
        entry.function = b < A_NCOMMANDS ? &function_doc_array[b] : nullptr;
        keymap_bind_keyseq(map, reinterpret_cast<char *>(keys), &entry);
      }
      state = looking;
      break;
    }
    }
  }
  if (state != looking)
    info_error("%s", _("Bad data in keymint file -- some key bindings ignored"));
  return stop == 0;
}

void
section_to_vars(const unsigned char *table, unsigned len)
{
  // A value begins right after its name's NUL, so an empty value ("name",
  // NUL, NUL) keeps the pairs that follow in step.
  enum {
    looking,
    in_name,
    in_value
  } state = looking;
  const char *name = nullptr, *value = nullptr;
  const char *text = reinterpret_cast<const char *>(table);
  for (unsigned i = 0; i < len; i++) {
    switch (state) {
    case looking:
      if (text[i]) {
        name = text + i;
        state = in_name;
      }
      break;
    case in_name:
      if (!text[i]) {
        value = text + i + 1;
        state = in_value;
      }
      break;
    case in_value:
      if (!text[i]) {
        set_variable_to_value(name, value);
        state = looking;
      }
      break;
    }
  }
  if (state != looking)
    info_error("%s", _("Bad data in keymint file -- some var settings ignored"));
}
