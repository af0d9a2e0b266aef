#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/interface_pass.h"

namespace pg::render {

// Blends a multisampled picture over a finished frame, which gives the models in the interface smooth edges.
class OverlayPass {
 public:
  OverlayPass();

  // Where to draw a picture of `size`, in its bottom left corner.
  const gl::RenderTarget& Samples(glm::ivec2 size);
  // Puts that picture on `area`, which has its size.
  void Apply(const gl::RenderTarget& frame, PixelRect area);

 private:
  gl::Program program;
  gl::VertexBuffer screen{{2}, gl::VertexBuffer::Usage::kStatic};
  std::optional<gl::RenderTarget> samples, resolved;
};

}  // namespace pg::render
