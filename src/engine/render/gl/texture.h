#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/name.h"

namespace pg {
struct Bitmap;
}

namespace pg::gl {

// A 2D texture, clamped at its edges. Creating or writing one changes the binding of the active texture unit.
class Texture {
 public:
  enum class Format {
    kR,
    kRg,
    kRgba,
    kDepthStencil,  // Read unfiltered.
    kShadow,        // Depth, read through a filtered comparison.
  };

  // `pixels` are tightly packed bytes, or null to leave the content undefined.
  Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);
  // Premultiplies the alpha and adds mipmaps. The top row lies at v = 0.
  explicit Texture(const Bitmap& bitmap);

  void Write(glm::ivec2 corner, glm::ivec2 extent, const void* pixels);
  void Bind(int unit = 0) const;

  unsigned Id() const { return name; }
  glm::ivec2 Size() const { return size; }

 private:
  Name name;
  glm::ivec2 size;
  Format format;
};

}  // namespace pg::gl
