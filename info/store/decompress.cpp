// Decoding gzip, xz and lzma, and bzip2 texts inside the reader, reading the
// file in chunks and keeping only the one growing output.
#include "store/decompress.h"

#include <bzlib.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <lzma.h>
#include <memory>
#include <unistd.h>
#include <zlib.h>

#include "openfile.h"
#include "store/filesys.h"
#include "xalloc.h"

namespace {

constexpr size_t input_chunk = 1 << 17;
// No deflate stream expands by more than this, so a gzip trailer's size is
// trusted only that far.
constexpr off_t deflate_max_ratio = 1032;
constexpr size_t max_first_guess = size_t(1) << 26;

// The compressed file, read a chunk at a time.
struct input_file {
  int fd;
  // Left uninitialised: every byte used was read first.
  std::unique_ptr<unsigned char[]> buf{new unsigned char[input_chunk]};
  const unsigned char *next = nullptr;
  size_t avail = 0;
  // Refills the buffer; the bytes read, 0 at the end, -1 with errno set.
  ssize_t fill()
  {
    for (;;) {
      ssize_t n = read(fd, buf.get(), input_chunk);
      if (n >= 0 || errno != EINTR) {
        next = buf.get();
        avail = n > 0 ? n : 0;
        return n;
      }
    }
  }
  // Makes sure there is input for a stream that is not complete yet; false
  // on a read error, or with FILESYS_TRUNCATED when the file ends first.
  bool more(int *error)
  {
    if (avail > 0)
      return true;
    ssize_t n = fill();
    if (n > 0)
      return true;
    *error = n < 0 ? errno : FILESYS_TRUNCATED;
    return false;
  }
};

// The text being produced; it grows by doubling so copying stays linear.
struct output_text {
  char *base = nullptr;
  size_t len = 0, size = 0;
  explicit output_text(size_t hint)
  {
    size = hint < 4096 ? 4096 : hint;
    base = static_cast<char *>(xmalloc(size));
  }
  ~output_text() { free(base); }
  output_text(const output_text &) = delete;
  output_text &operator=(const output_text &) = delete;
  // Room for at least one more byte besides the final NUL, at most what an
  // unsigned counter of the libraries can hold.
  size_t room()
  {
    if (size - len < 2) {
      size = grown_text_buffer_size(size);
      base = static_cast<char *>(xrealloc(base, size));
    }
    size_t r = size - len - 1;
    return r > UINT_MAX / 2 ? UINT_MAX / 2 : r;
  }
  // Adds what a decoder step produced; false, with *ERROR set, once the
  // text is too large, so decoding stops there.
  bool grew(size_t produced, int *error)
  {
    len += produced;
    if (len <= text_size_limit)
      return true;
    *error = FILESYS_TOO_LARGE;
    return false;
  }
  char *release()
  {
    base[len] = '\0';
    char *text = base;
    base = nullptr;
    return text;
  }
};

// After a complete member: skips padding NULs and tells whether another
// member starts with MAGIC. Returns 1 for another member, 0 for the end,
// and -1 with *error set for anything else.
int
next_member(input_file &in, unsigned char magic, int *error)
{
  for (;;) {
    while (in.avail > 0 && *in.next == 0) {
      in.next++;
      in.avail--;
    }
    if (in.avail > 0) {
      if (*in.next == magic)
        return 1;
      *error = FILESYS_DAMAGED;
      return -1;
    }
    ssize_t n = in.fill();
    if (n < 0) {
      *error = errno;
      return -1;
    }
    if (n == 0)
      return 0;
  }
}

// The uncompressed size a gzip file's trailer gives, bounded by what its
// compressed size can hold; 0 when it cannot be read.
size_t
gzip_size_hint(int fd, off_t compressed_size)
{
  unsigned char t[4];
  if (compressed_size < 18 || pread(fd, t, 4, compressed_size - 4) != 4)
    return 0;
  uint64_t size = t[0] | t[1] << 8 | t[2] << 16 | static_cast<uint64_t>(t[3]) << 24;
  uint64_t most = static_cast<uint64_t>(compressed_size) * deflate_max_ratio;
  return static_cast<size_t>((size < most ? size : most) + 1);
}

bool
decode_gzip(input_file &in, output_text &out, int *error)
{
  z_stream s = {};
  // Both gzip and zlib headers are taken, as the gzip program does.
  if (inflateInit2(&s, 15 + 32) != Z_OK) {
    *error = ENOMEM;
    return false;
  }
  struct ender {
    z_stream *s;
    ~ender() { inflateEnd(s); }
  } end{&s};
  for (;;) {
    if (!in.more(error))
      return false;
    s.next_in = const_cast<unsigned char *>(in.next);
    s.avail_in = static_cast<unsigned>(in.avail);
    size_t room = out.room();
    s.next_out = reinterpret_cast<unsigned char *>(out.base + out.len);
    s.avail_out = static_cast<unsigned>(room);
    int r = inflate(&s, Z_NO_FLUSH);
    if (!out.grew(room - s.avail_out, error))
      return false;
    in.next = s.next_in;
    in.avail = s.avail_in;
    if (r == Z_STREAM_END) {
      // Files made by concatenating gzip files read whole.
      int more = next_member(in, 0x1f, error);
      if (more <= 0)
        return more == 0;
      inflateReset(&s);
    } else if (r == Z_MEM_ERROR) {
      *error = ENOMEM;
      return false;
    } else if (r != Z_OK && r != Z_BUF_ERROR) {
      *error = FILESYS_DAMAGED;
      return false;
    }
  }
}

bool
decode_xz(input_file &in, output_text &out, int *error)
{
  lzma_stream s = LZMA_STREAM_INIT;
  // Either format, and concatenated streams read whole, as the xz program
  // does; the decoder's memory is bounded like the text, so that a crafted
  // header cannot reserve gigabytes.
  if (lzma_auto_decoder(&s, text_size_limit, LZMA_CONCATENATED) != LZMA_OK) {
    *error = ENOMEM;
    return false;
  }
  struct ender {
    lzma_stream *s;
    ~ender() { lzma_end(s); }
  } end{&s};
  lzma_action action = LZMA_RUN;
  for (;;) {
    if (s.avail_in == 0 && action == LZMA_RUN) {
      ssize_t n = in.fill();
      if (n < 0) {
        *error = errno;
        return false;
      }
      if (n == 0)
        action = LZMA_FINISH;
      s.next_in = in.next;
      s.avail_in = in.avail;
    }
    size_t room = out.room();
    s.next_out = reinterpret_cast<uint8_t *>(out.base + out.len);
    s.avail_out = room;
    lzma_ret r = lzma_code(&s, action);
    if (!out.grew(room - s.avail_out, error))
      return false;
    switch (r) {
    case LZMA_OK:
      break;
    case LZMA_STREAM_END: {
      // A stream that ends before its file does is followed by garbage.
      if (s.avail_in > 0) {
        *error = FILESYS_DAMAGED;
        return false;
      }
      if (action == LZMA_RUN) {
        ssize_t n = in.fill();
        if (n != 0) {
          *error = n < 0 ? errno : FILESYS_DAMAGED;
          return false;
        }
      }
      return true;
    }
    case LZMA_BUF_ERROR:
      *error = FILESYS_TRUNCATED;
      return false;
    case LZMA_MEM_ERROR:
      *error = ENOMEM;
      return false;
    case LZMA_MEMLIMIT_ERROR:
      *error = FILESYS_TOO_LARGE;
      return false;
    default:
      *error = FILESYS_DAMAGED;
      return false;
    }
  }
}

bool
decode_bzip2(input_file &in, output_text &out, int *error)
{
  bz_stream s = {};
  if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) {
    *error = ENOMEM;
    return false;
  }
  struct ender {
    bz_stream *s;
    ~ender() { BZ2_bzDecompressEnd(s); }
  } end{&s};
  for (;;) {
    if (!in.more(error))
      return false;
    s.next_in = reinterpret_cast<char *>(const_cast<unsigned char *>(in.next));
    s.avail_in = static_cast<unsigned>(in.avail);
    size_t room = out.room();
    s.next_out = out.base + out.len;
    s.avail_out = static_cast<unsigned>(room);
    int r = BZ2_bzDecompress(&s);
    if (!out.grew(room - s.avail_out, error))
      return false;
    in.next = reinterpret_cast<const unsigned char *>(s.next_in);
    in.avail = s.avail_in;
    if (r == BZ_STREAM_END) {
      int more = next_member(in, 'B', error);
      if (more <= 0)
        return more == 0;
      BZ2_bzDecompressEnd(&s);
      s = bz_stream{};
      if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) {
        *error = ENOMEM;
        return false;
      }
    } else if (r == BZ_MEM_ERROR) {
      *error = ENOMEM;
      return false;
    } else if (r != BZ_OK) {
      *error = FILESYS_DAMAGED;
      return false;
    }
  }
}

}  // namespace

decoder_kind
decoder_for_suffix(const char *suffix)
{
  static const struct {
    const char *suffix;
    decoder_kind kind;
  } decoders[] = {
      {".gz", DECODE_GZIP}, {".z", DECODE_GZIP},    {".xz", DECODE_XZ},
      {".lzma", DECODE_XZ}, {".bz2", DECODE_BZIP2},
  };
  for (const auto &d : decoders)
    if (strcmp(suffix, d.suffix) == 0)
      return d.kind;
  return DECODE_NONE;
}

char *
decompress_descriptor(int fd, decoder_kind kind, off_t compressed_size, size_t *len, int *error)
{
  *len = 0;
  *error = 0;
  size_t hint = kind == DECODE_GZIP ? gzip_size_hint(fd, compressed_size) : 0;
  if (hint == 0)
    hint = static_cast<size_t>(compressed_size) * 4 + 1;
  // The first guess never reserves more than a large manual needs; a
  // bigger text grows from there, so memory follows the real output.
  if (hint > max_first_guess)
    hint = max_first_guess;
  input_file in{fd};
  output_text out(hint);
  bool ok = false;
  switch (kind) {
  case DECODE_GZIP:
    ok = decode_gzip(in, out, error);
    break;
  case DECODE_XZ:
    ok = decode_xz(in, out, error);
    break;
  case DECODE_BZIP2:
    ok = decode_bzip2(in, out, error);
    break;
  case DECODE_NONE:
    *error = EINVAL;
    break;
  }
  if (!ok)
    return nullptr;
  *len = out.len;
  return out.release();
}
