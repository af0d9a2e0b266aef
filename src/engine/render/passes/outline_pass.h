#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/shared_cache.h"

namespace pg::render {

// Draws the inside of a slightly swollen copy of a mesh, which shows only round its edge.
class OutlinePass {
 public:
  OutlinePass();

  void Draw(const Solid& solid, const Eye& eye);
  void DropUnused() { hulls.DropUnused(); }

 private:
  gl::Program program;
  SharedCache<Mesh, gl::VertexBuffer> hulls;
};

}  // namespace pg::render
