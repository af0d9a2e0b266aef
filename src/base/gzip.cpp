/*
 * Compresses and expands whole buffers in the gzip format with zlib. Compression reserves the
 * worst case and finishes in one call, while expansion goes chunk by chunk because the final size
 * is unknown and has to stay within the caller's limit.
 */
#include "base/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace pg {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 asks zlib for the gzip wrapper.
constexpr int kMemoryLevel = 8;

// Only borrows the input, which must outlive the stream. The members not named are zero, which
// makes zlib use its own allocator.
z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  std::string compressed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return compressed;
}

std::optional<std::string> Gunzip(std::string_view compressed, size_t maxBytes) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  // The limit is checked after each chunk, so at most one chunk goes beyond it. With a limit of
  // 20000, the second full chunk makes 32768 and ends the loop.
  while (status == Z_OK && bytes.size() <= maxBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    // Input that is cut short ends in an error status here once no progress is possible, so the
    // loop cannot spin.
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

}  // namespace pg
