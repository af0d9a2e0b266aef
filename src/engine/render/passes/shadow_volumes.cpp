#include "engine/render/passes/shadow_volumes.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/passes/surface_pass.h"
#include "engine/render/passes/weld.h"

namespace pg::render {
namespace {

constexpr std::size_t kMaxTriangles = 4000;
constexpr float kSweepInRadii = 7;
constexpr float kMaxSweep = 3;
constexpr float kMaxDistanceInRadii = 120;  // From further off, the shadow is a few pixels.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1); })";

constexpr const char* kFragmentShader = R"(
uniform vec3 shade;
out vec4 result;
void main() { result = vec4(shade, 1); })";

std::size_t NextInTriangle(std::size_t index) { return index % 3 == 2 ? index - 2 : index + 1; }

}  // namespace

ShadowVolumes::Shape::Shape(const Mesh& mesh) {
  Welded<Vec3> welded = WeldCorners(mesh);
  corners = std::move(welded.distinct);
  indices = std::move(welded.indices);
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 first = corners[indices[i]];
    normals.push_back(glm::cross(corners[indices[i + 1]] - first, corners[indices[i + 2]] - first));
  }

  // Edges are paired off one to one, so the volume closes even where more than two faces meet.
  across.assign(indices.size(), -1);
  std::unordered_map<std::uint64_t, std::size_t> unpaired;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::uint64_t from = indices[i], to = indices[NextInTriangle(i)];
    if (auto twin = unpaired.extract(to << 32 | from)) {
      across[i] = static_cast<int>(twin.mapped() / 3);
      across[twin.mapped()] = static_cast<int>(i / 3);
    } else {
      unpaired.emplace(from << 32 | to, i);
    }
  }
}

ShadowVolumes::ShadowVolumes() : program(kVertexShader, kFragmentShader) {}

void ShadowVolumes::Draw(const DrawList& list, const Eye& eye) {
  points.clear();
  indices.clear();
  for (const Solid& solid : list.solids) {
    if (solid.casts != Solid::Casts::kVolume || solid.silhouette->TriangleCount() > kMaxTriangles) continue;
    const Bounds& bounds = solid.bounds;
    const float sight = std::min(kMaxDistanceInRadii * bounds.Radius(), 1.5f * list.lighting.atmosphere.shadowRange);
    const Vec3 sweep = list.lighting.sunDirection * std::min(kSweepInRadii * bounds.Radius(), kMaxSweep);
    const Bounds swept{glm::min(bounds.min, bounds.min + sweep), glm::max(bounds.max, bounds.max + sweep)};
    if (bounds.DistanceTo(eye.Position()) < sight && InView(swept, eye.worldToClip)) Sweep(solid, sweep);
  }
  if (indices.empty()) return;

  buffer.SetVertices(points);
  buffer.SetIndices(indices);
  program.Use();
  program.Set("worldToClip", eye.worldToClip);
  program.Set("shade", ShadeOnLevelGround(list.lighting));

  // Counts the faces behind each pixel, which also holds with the eye inside a volume.
  glFrontFace(GL_CW);
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 0xff);
  glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_KEEP);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_KEEP);
  buffer.Draw();

  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glStencilFunc(GL_NOTEQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
  buffer.Draw();

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

void ShadowVolumes::Sweep(const Solid& solid, Vec3 sweep) {
  const Shape& shape = shapes.Get(solid.silhouette);
  const auto base = static_cast<std::uint32_t>(points.size());
  for (const Vec3& corner : shape.corners) {
    const Vec3 point = solid.pose * Vec4(corner, 1);
    points.insert(points.end(), {point, point + sweep});
  }

  const bool mirrored = glm::determinant(glm::mat3(solid.pose)) < 0;
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  };
  const Vec3 localSweep = glm::inverse(glm::mat3(solid.pose)) * sweep;
  const auto isSunny = [&](int triangle) { return triangle >= 0 && glm::dot(shape.normals[triangle], localSweep) < 0; };
  const auto near = [&](std::size_t index) { return base + 2 * shape.indices[index]; };
  const auto far = [&](std::size_t index) { return near(index) + 1; };

  for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
    if (!isSunny(static_cast<int>(first / 3))) continue;
    add(near(first), near(first + 1), near(first + 2));
    add(far(first), far(first + 2), far(first + 1));
    for (std::size_t from = first; from < first + 3; ++from) {
      if (isSunny(shape.across[from])) continue;
      const std::size_t to = NextInTriangle(from);
      add(near(to), near(from), far(from));
      add(near(to), far(from), far(to));
    }
  }
}

}  // namespace pg::render
