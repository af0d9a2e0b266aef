/*
 * Welds the vertices of one or more meshes into a shared indexed buffer, then draws each mesh as a
 * range of indices, leaving out runs whose boxes are out of view. Welding keeps one index per
 * source vertex, in the source order, and the ranges and runs rely on that. GpuMeshes caches the
 * results and decides which meshes are uploaded together.
 */
#include "engine/render/passes/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/weld.h"

namespace pg::render {
namespace {

// Meshes are built shape by shape, so neighbours in the list are neighbours in space.
constexpr int kIndicesPerRun = 3 * 128;

// The vertex must stay tightly packed to match the 3, 3, 4 and 1 floats declared for the buffer in
// Upload.
static_assert(sizeof(Vertex) == 11 * sizeof(float));

}  // namespace

std::vector<GpuMesh> GpuMesh::Upload(std::span<const Mesh* const> meshes) {
  std::vector<Vertex> together;
  if (meshes.size() > 1) {
    std::size_t count = 0;
    for (const Mesh* mesh : meshes) count += mesh->vertices.size();
    together.reserve(count);
    for (const Mesh* mesh : meshes) together.insert(together.end(), mesh->vertices.begin(), mesh->vertices.end());
  }
  const auto buffer =
      std::make_shared<gl::VertexBuffer>(std::initializer_list<int>{3, 3, 4, 1}, gl::VertexBuffer::Usage::kStatic);
  {
    // `meshes` must not be empty, as a lone mesh is read straight from the front without a copy.
    const Welded<Vertex> welded = Weld<Vertex>(meshes.size() > 1 ? together : meshes.front()->vertices);
    buffer->SetVertices(welded.distinct);
    buffer->SetIndices(welded.indices);
  }
  std::vector<GpuMesh> uploaded;
  uploaded.reserve(meshes.size());
  int first = 0;
  for (const Mesh* mesh : meshes) {
    uploaded.push_back(GpuMesh(buffer, *mesh, first));
    // After a mesh of 300 vertices, the next one starts at index 300, however many vertices were
    // welded away.
    first += static_cast<int>(mesh->vertices.size());
  }
  return uploaded;
}

GpuMesh::GpuMesh(std::shared_ptr<const gl::VertexBuffer> buffer, const Mesh& mesh, int firstIndex)
    : buffer(std::move(buffer)), firstIndex(firstIndex), indexCount(static_cast<int>(mesh.vertices.size())) {
  for (int i = 0; i < indexCount; ++i) {
    const Vec3 position = mesh.vertices[i].position;
    // A run's box starts at its first point; starting from default Bounds would stretch it to the
    // origin.
    if (i % kIndicesPerRun == 0) runs.push_back({position, position});
    runs.back() = {glm::min(runs.back().min, position), glm::max(runs.back().max, position)};
  }
}

int GpuMesh::Draw(const Mat4& modelToClip) const {
  const int last = firstIndex + indexCount;
  int first = firstIndex, end = firstIndex, skipped = 0;
  // Neighbouring visible runs are joined into one call, and a hidden run ends the batch. With 900
  // indices and the middle run of three hidden, this draws 0 to 384 and 768 to 900, and returns
  // 172 triangles.
  for (const Bounds& run : runs) {
    const int next = std::min(end + kIndicesPerRun, last);
    if (!InView(run, modelToClip)) {
      buffer->Draw(first, end - first);
      first = next;
      skipped += next - end;
    }
    end = next;
  }
  buffer->Draw(first, end - first);
  return (indexCount - skipped) / 3;
}

const GpuMesh& GpuMeshes::Get(const MeshPtr& mesh) {
  if (const GpuMesh* known = uploaded.Find(mesh)) return *known;
  // A copy of a member keeps its family, but is none of its members.
  std::vector<MeshPtr> members;
  if (mesh->family) {
    for (const std::weak_ptr<const Mesh>& member : mesh->family->members) {
      if (MeshPtr living = member.lock(); living && !uploaded.Find(living)) members.push_back(std::move(living));
    }
  }
  // Members gathered so far are then left for a later call.
  if (std::ranges::find(members, mesh) == members.end()) members = {mesh};
  std::vector<const Mesh*> sources;
  for (const MeshPtr& member : members) sources.push_back(member.get());
  std::vector<GpuMesh> made = GpuMesh::Upload(sources);
  for (std::size_t i = 0; i < members.size(); ++i) {
    uploaded.Get(members[i], [&] { return std::move(made[i]); });
  }
  return *uploaded.Find(mesh);
}

// Mirroring one axis makes the determinant negative and flips the winding; mirroring two makes it
// positive again.
void FaceFrontOf(const ModelPart& part) { glFrontFace(glm::determinant(glm::mat3(part.pose)) < 0 ? GL_CCW : GL_CW); }

}  // namespace pg::render
