#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/render/gl/name.h"
#include "engine/render/gl/texture.h"

namespace pg::gl {

// A framebuffer with colour, depth and stencil.
class RenderTarget {
 public:
  enum class Kind {
    kPlain,
    kMultisampled,  // Has no textures; resolve it into a plain target to read it.
    kShadow,        // Depth alone.
  };

  // Leaves the new target bound.
  RenderTarget(glm::ivec2 size, Kind kind);

  // Also sets the viewport to the whole target.
  void Bind() const;
  // Both leave the destination bound.
  void ResolveInto(const RenderTarget& plain, bool withDepth) const;
  void CopyToWindow() const;

  // Undoes the premultiplication that blending leaves behind.
  Bitmap Read() const;

  glm::ivec2 Size() const { return size; }
  const Texture& Colors() const { return *colors; }
  const Texture& Depths() const { return *depths; }

 private:
  void Blit(unsigned destination, unsigned buffers) const;

  glm::ivec2 size;
  Name framebuffer, colorSamples, depthSamples;
  std::optional<Texture> colors, depths;
};

// Makes `target` one of the given size and kind, keeping it when it has that size already.
RenderTarget& Sized(std::optional<RenderTarget>& target, glm::ivec2 size, RenderTarget::Kind kind);

}  // namespace pg::gl
