#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/vertex_buffer.h"

namespace pg::render {

// Smooths the steps along the edges of a finished picture. It stands in for multisampling on a software renderer,
// where that costs several times as much.
class EdgeFilter {
 public:
  EdgeFilter();

  // `frame` is a plain target with a clear stencil. Its depth is kept.
  void Apply(const gl::RenderTarget& frame);

 private:
  gl::Program mark, blend;
  gl::VertexBuffer screen{{2}, gl::VertexBuffer::Usage::kStatic};
  std::optional<gl::RenderTarget> stepped;
};

}  // namespace pg::render
