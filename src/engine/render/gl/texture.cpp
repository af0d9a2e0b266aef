/*
 * Creates 2D textures from raw bytes or from a Bitmap and overwrites parts of them. Creation and
 * later writes take their formats from one table, so uploads match the storage. The Bitmap
 * constructor first runs the general one for the object and its clamping, then uploads every
 * mipmap level itself.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <glm/vec3.hpp>

#include "engine/render/bitmap.h"

namespace pg::gl {
namespace {

struct Layout {
  GLenum storage, channels, type;
};

Layout LayoutOf(Texture::Format format) {
  using enum Texture::Format;
  switch (format) {
    case kR: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case kRg: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
    case kDepthStencil: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
    case kShadow: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    case kRgba: break;
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Filtering premultiplied colours keeps the hidden colour of transparent pixels from showing at
// edges. Adding 127 rounds to the nearest: 150 at alpha 100 gives 59, where plain division would
// give 58.
Bitmap Premultiplied(Bitmap bitmap) {
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    pixel = Bitmap::Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
  }
  return bitmap;
}

// Averages blocks of 2 by 2, adding 2 to round. A side of 1 stays 1, and the clamping in `at` then
// reads that row or column twice. An odd side loses its last line: width 5 becomes 2, and column 4
// is not read.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
  const auto at = [&](int x, int y) {
    return glm::ivec4(bitmap.At(std::min(x, bitmap.width - 1), std::min(y, bitmap.height - 1)));
  };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      half.At(x, y) =
          (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
    }
  }
  return half;
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format, const void* pixels)
    : name(glGenTextures, glDeleteTextures), size(size), format(format) {
  const Layout layout = LayoutOf(format);
  glBindTexture(GL_TEXTURE_2D, name);
  // By default OpenGL expects rows to start at multiples of 4 bytes, which would skew a kR image
  // that is 5 wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, size.x, size.y, 0, layout.channels, layout.type, pixels);

  // The default minification filter needs mipmaps, so it must be replaced. Depth can be filtered
  // linearly only with the comparison mode that kShadow gets below.
  const GLint filter = format == Format::kDepthStencil ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == Format::kShadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// A software renderer would compile shaders to make the mipmaps, which takes far longer than making them here.
Texture::Texture(const Bitmap& bitmap) : Texture({bitmap.width, bitmap.height}, Format::kRgba) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  Bitmap mipmap = Premultiplied(bitmap);
  // The levels must go down to 1 by 1 or the texture is incomplete: 8 by 2 is followed by 4 by 1,
  // 2 by 1 and 1 by 1. An empty bitmap stops after level 0.
  for (int level = 0;; ++level, mipmap = Halved(mipmap)) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, mipmap.width, mipmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 mipmap.pixels.data());
    if (mipmap.pixels.size() <= 1) break;
  }
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const void* pixels) {
  const Layout layout = LayoutOf(format);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Replaces pixels of level 0 alone; the region must lie inside the texture.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, layout.channels, layout.type, pixels);
}

// The unit stays active afterwards, so creating or writing a texture next changes the binding of
// this unit.
void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace pg::gl
