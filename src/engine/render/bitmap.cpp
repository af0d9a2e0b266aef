/*
 * Turns PNG and JPEG bytes into four-channel pixels and writes pixels back out as PNG, with
 * stb_image doing the codec work. Loading a file ends in the same decoding from memory, so both
 * ways in keep the same limits.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace pg {
namespace {

constexpr int kChannels = 4;

// The decoder knows more formats than we want to expose to foreign data.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff"); }

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.size() > kMaxFileBytes || !IsPngOrJpeg(bytes)) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads just the header, so that an image with too long a side is turned down before its pixels
  // are allocated. 2048 by 2048 passes and takes 16 MiB; 2049 by 1 does not.
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
  if (width > kMaxDecodedSide || height > kMaxDecodedSide) return std::nullopt;

  // Four channels are asked for whatever the file holds, which makes the byte count of the copy
  // below right.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * kChannels);
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return Decode(bytes);
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  // The encoder takes a plain function pointer, so the lambda captures nothing and gets the string
  // as its context.
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), width * kChannels);
  return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  // Without the flush, a failure to write the buffered bytes would come after the result is taken.
  return static_cast<bool>(out << EncodePng() << std::flush);
}

}  // namespace pg
