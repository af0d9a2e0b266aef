#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

// RGBA pixels with straight alpha, top row first.
struct Bitmap {
  using Pixel = glm::vec<4, std::uint8_t>;

  // Files come from the network, so their headers are not trusted with more than this.
  static constexpr int kMaxDecodedSide = 2048;
  static constexpr std::size_t kMaxFileBytes = 8 << 20;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = Pixel(0))
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Reads a PNG or a JPEG. Empty when the bytes are neither, are damaged or exceed the limits.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  std::string EncodePng() const;
  bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace pg
