#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/passes/draw_list.h"

namespace pg::render {

// Fills what no mesh has covered with the sky's gradient, worked out at the corners of a coarse grid on the screen.
class SkyPass {
 public:
  SkyPass();

  void Draw(const Atmosphere& atmosphere, const Eye& eye);

 private:
  gl::Program program;
  gl::VertexBuffer grid{{2}, gl::VertexBuffer::Usage::kStatic};
};

}  // namespace pg::render
