#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/model.h"
#include "engine/render/passes/shared_cache.h"

namespace pg::render {

// An uploaded mesh: a buffer of its own, or its share of the buffer of its family. Shader inputs: 0 position, 1 normal,
// 2 colour, 3 glow.
class GpuMesh {
 public:
  // All of `meshes` into one buffer, each drawn by the GpuMesh in its place.
  static std::vector<GpuMesh> Upload(std::span<const Mesh* const> meshes);

  // Skips the runs of triangles that are out of view, so a whole island may be one mesh. Counts the rest.
  int Draw(const Mat4& modelToClip) const;

 private:
  GpuMesh(std::shared_ptr<const gl::VertexBuffer> buffer, const Mesh& mesh, int firstIndex);

  std::shared_ptr<const gl::VertexBuffer> buffer;
  std::vector<Bounds> runs;
  int firstIndex = 0;
  int indexCount = 0;
};

// What meshes have become on the graphics side, for as long as they live. The first mesh of a family to be drawn
// uploads all of its living members.
class GpuMeshes {
 public:
  const GpuMesh& Get(const MeshPtr& mesh);
  void DropUnused() { uploaded.DropUnused(); }

 private:
  SharedCache<Mesh, GpuMesh> uploaded;
};

// Tells OpenGL which way round the part's front faces wind; a mirroring pose reverses it.
void FaceFrontOf(const ModelPart& part);

}  // namespace pg::render
