/*
 * Draws an outline as a hull: the silhouette mesh with its corners pushed outwards, of which only
 * the far side is rendered, so that it shows around the solid. Hulls are built once per silhouette
 * and cached, while the width is applied in the vertex shader. Draw needs a solid whose outline is
 * set and face culling switched on; it leaves back faces culled and the winding set for that
 * solid.
 */
#include "engine/render/passes/outline_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/passes/gpu_mesh.h"
#include "engine/render/passes/weld.h"

namespace pg::render {
namespace {

constexpr float kMaxWidthInRadii = 0.08f;  // Or a distant ball would be all line.

// Under a perspective projection w is the depth, so a width that grows with it looks the same on
// screen at any distance, until maxWidth takes over.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 outwards;
uniform mat4 modelToWorld, worldToClip;
uniform float widthAtUnitDepth, maxWidth;
void main() {
  vec4 point = modelToWorld * vec4(position, 1);
  float width = min(widthAtUnitDepth * (worldToClip * point).w, maxWidth);
  gl_Position = worldToClip * (point + vec4(normalize(mat3(modelToWorld) * outwards) * width, 0));
})";

constexpr const char* kFragmentShader = R"(
uniform vec3 color;
out vec4 result;
void main() { result = vec4(color, 1); })";

// Faces that meet at a corner must move the same way, or the hull tears open.
gl::VertexBuffer MakeHull(const Mesh& mesh) {
  struct HullVertex {
    Vec3 position;
    Vec3 outwards{0, 1e-6f, 0};  // Never quite zero, even on a sheet with two sides.
  };
  const Welded<Vec3> welded = WeldCorners(mesh);
  std::vector<HullVertex> vertices;
  for (const Vec3& corner : welded.distinct) vertices.push_back({corner});
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const std::size_t first = i - i % 3;
    // The other two corners of the same triangle: for i = 4 they are 5 and 3.
    const Vec3 a = mesh.vertices[first + (i + 1) % 3].position - mesh.vertices[i].position;
    const Vec3 b = mesh.vertices[first + (i + 2) % 3].position - mesh.vertices[i].position;
    const float angle = std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
    // Weighting by angle makes the sum independent of how a face is cut up: two triangles with 45
    // degrees each at a corner count as much as one with 90.
    vertices[welded.indices[i]].outwards += mesh.vertices[i].normal * angle;
  }
  gl::VertexBuffer hull({3, 3}, gl::VertexBuffer::Usage::kStatic);
  hull.SetVertices(vertices);
  hull.SetIndices(welded.indices);
  return hull;
}

}  // namespace

OutlinePass::OutlinePass() : program(kVertexShader, kFragmentShader) {}

void OutlinePass::Draw(const Solid& solid, const Eye& eye) {
  program.Use();
  program.Set("modelToWorld", solid.pose);
  program.Set("worldToClip", eye.worldToClip);
  // At depth 1 the view is 2 / projection[0][0] wide. A share of 0.003 with a projection term of
  // 1.5 gives 0.004 world units.
  program.Set("widthAtUnitDepth", 2 * solid.outline->width / eye.projection[0][0]);
  program.Set("maxWidth", kMaxWidthInRadii * solid.bounds.Radius());
  program.Set("color", Vec3(solid.outline->color));
  FaceFrontOf(solid);
  // The hull's near side would otherwise cover the solid.
  glCullFace(GL_FRONT);
  hulls.Get(solid.silhouette, [&] { return MakeHull(*solid.silhouette); }).Draw();
  glCullFace(GL_BACK);
}

}  // namespace pg::render
