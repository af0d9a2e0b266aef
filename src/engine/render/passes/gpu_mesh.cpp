#include "engine/render/passes/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/weld.h"

namespace pg::render {
namespace {

// Meshes are built shape by shape, so neighbours in the list are neighbours in space.
constexpr int kIndicesPerRun = 3 * 128;

static_assert(sizeof(Vertex) == 11 * sizeof(float));

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : indexCount(static_cast<int>(mesh.vertices.size())) {
  const Welded<Vertex> welded = Weld(mesh.vertices);
  buffer.SetVertices(welded.distinct);
  buffer.SetIndices(welded.indices);
  for (int i = 0; i < indexCount; ++i) {
    const Vec3 position = mesh.vertices[i].position;
    if (i % kIndicesPerRun == 0) runs.push_back({position, position});
    runs.back() = {glm::min(runs.back().min, position), glm::max(runs.back().max, position)};
  }
}

int GpuMesh::Draw(const Mat4& modelToClip) const {
  int first = 0, end = 0, skipped = 0;
  for (const Bounds& run : runs) {
    const int next = std::min(end + kIndicesPerRun, indexCount);
    if (!InView(run, modelToClip)) {
      buffer.Draw(first, end - first);
      first = next;
      skipped += next - end;
    }
    end = next;
  }
  buffer.Draw(first, end - first);
  return (indexCount - skipped) / 3;
}

void FaceFrontOf(const ModelPart& part) { glFrontFace(glm::determinant(glm::mat3(part.pose)) < 0 ? GL_CCW : GL_CW); }

}  // namespace pg::render
