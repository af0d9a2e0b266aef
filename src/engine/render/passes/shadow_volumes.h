#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/shared_cache.h"

namespace pg::render {

// The shadows of what moves. Each caster's sunny side is swept a short way along the light, and the stencil buffer
// finds the pixels inside. That needs no knowledge of the ground and costs only the pixels near the caster.
class ShadowVolumes {
 public:
  ShadowVolumes();

  // Builds the volumes of one picture; false if there are none.
  bool Prepare(const DrawList& list, const Eye& eye);
  bool Reach(const Bounds& bounds) const;
  // Darkens what has been drawn so far. Expects a zeroed stencil buffer and leaves one.
  void Draw(const Lighting& lighting, const Eye& eye);
  void DropUnused() { shapes.DropUnused(); }

 private:
  struct Shape {
    explicit Shape(const Mesh& mesh);

    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> normals;  // For each triangle.
    std::vector<int> across;    // For the edge that starts at each index: the triangle on its other side, or -1.
  };

  void Sweep(const Solid& solid, Vec3 sweep);
  // Puts a box round the points from `firstPoint` on.
  void Cover(std::size_t firstPoint, Vec3 sunDirection);

  gl::Program program;
  gl::VertexBuffer buffer{3};
  SharedCache<Mesh, Shape> shapes;
  std::vector<Vec3> points;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> covers;  // Boxes, through which the marked pixels are darkened.
  std::vector<Bounds> extents;
};

}  // namespace pg::render
