#pragma once

#include <vector>

#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/model.h"
#include "engine/render/passes/shared_cache.h"

namespace pg::render {

// An uploaded mesh. Shader inputs: 0 position, 1 normal, 2 colour, 3 glow.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);

  // Skips the runs of triangles that are out of view, so a whole island may be one mesh. Counts the rest.
  int Draw(const Mat4& modelToClip) const;

 private:
  gl::VertexBuffer buffer{{3, 3, 4, 1}, gl::VertexBuffer::Usage::kStatic};
  std::vector<Bounds> runs;
  int indexCount = 0;
};

using GpuMeshes = SharedCache<Mesh, GpuMesh>;

// Tells OpenGL which way round the part's front faces wind; a mirroring pose reverses it.
void FaceFrontOf(const ModelPart& part);

}  // namespace pg::render
