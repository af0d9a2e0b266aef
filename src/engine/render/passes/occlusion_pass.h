#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/passes/draw_list.h"

namespace pg::render {

// Darkens creases and the ground at the foot of things, judged from the depth buffer at half size.
class OcclusionPass {
 public:
  OcclusionPass();

  // `frame` is a plain target that holds the scene's colours and depths. Leaves it bound.
  void Apply(const gl::RenderTarget& frame, const Eye& eye);

 private:
  gl::Program measure, darken;
  gl::VertexBuffer screen{{2}, gl::VertexBuffer::Usage::kStatic};
  std::optional<gl::RenderTarget> occlusion;
};

}  // namespace pg::render
