/*
 * Builds closed shadow volumes on the processor and darkens the pixels inside them by way of the
 * stencil buffer. Prepare picks the casters that matter, sweeps each into points and indices, and
 * adds a box round it to covers. Reach then tells which solids a volume may touch, and Draw marks
 * pixels with the volumes and shades them through the boxes. Each Draw needs its own Prepare,
 * because it appends the boxes to the indices.
 */
#include "engine/render/passes/shadow_volumes.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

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
    // Left at their raw length, since only the sign of a dot product is used. A triangle without
    // area gets zero and never counts as sunny.
    normals.push_back(glm::cross(corners[indices[i + 1]] - first, corners[indices[i + 2]] - first));
  }

  // Edges are paired off one to one, so the volume closes even where more than two faces meet.
  across.assign(indices.size(), -1);
  std::unordered_map<std::uint64_t, std::size_t> unpaired;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::uint64_t from = indices[i], to = indices[NextInTriangle(i)];
    // Neighbours run along a shared edge in opposite directions. For triangles 0 1 2 and 2 1 3,
    // the edge from 1 to 2 waits until index 3 asks for it, which sets across[3] to 0 and
    // across[1] to 1.
    if (auto twin = unpaired.extract(to << 32 | from)) {
      across[i] = static_cast<int>(twin.mapped() / 3);
      across[twin.mapped()] = static_cast<int>(i / 3);
    } else {
      unpaired.emplace(from << 32 | to, i);
    }
  }
}

ShadowVolumes::ShadowVolumes() : program(kVertexShader, kFragmentShader) {}

bool ShadowVolumes::Prepare(const DrawList& list, const Eye& eye) {
  points.clear();
  indices.clear();
  covers.clear();
  extents.clear();
  for (const Solid& solid : list.solids) {
    if (solid.casts != Solid::Casts::kVolume || solid.silhouette->TriangleCount() > kMaxTriangles) continue;
    const Bounds& bounds = solid.bounds;
    const float sight = std::min(kMaxDistanceInRadii * bounds.Radius(), 1.5f * list.lighting.atmosphere.shadowRange);
    // A radius of 0.2 gives a factor of 1.4, while a radius of 1 is held at 3.
    const Vec3 sweep = list.lighting.sunDirection * std::min(kSweepInRadii * bounds.Radius(), kMaxSweep);
    const Bounds swept{glm::min(bounds.min, bounds.min + sweep), glm::max(bounds.max, bounds.max + sweep)};
    // The swept box is tested, since a caster outside the view can still throw its shadow into it.
    if (bounds.DistanceTo(eye.Position()) >= sight || !InView(swept, eye.worldToClip)) continue;
    const std::size_t first = points.size();
    Sweep(solid, sweep);
    Cover(first, list.lighting.sunDirection);
    extents.push_back(swept);
  }
  return !indices.empty();
}

bool ShadowVolumes::Reach(const Bounds& bounds) const {
  return std::ranges::any_of(extents, [&](const Bounds& extent) {
    return glm::all(glm::lessThanEqual(glm::max(extent.min, bounds.min), glm::min(extent.max, bounds.max)));
  });
}

void ShadowVolumes::Draw(const Lighting& lighting, const Eye& eye) {
  const auto volumeCount = static_cast<int>(indices.size());
  indices.insert(indices.end(), covers.begin(), covers.end());
  buffer.SetVertices(points);
  buffer.SetIndices(indices);
  program.Use();
  program.Set("worldToClip", eye.worldToClip);
  program.Set("shade", ShadeOnLevelGround(lighting));

  // Counts the faces behind each pixel, which also holds with the eye inside a volume.
  glFrontFace(GL_CW);
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 0xff);
  // Wrapping makes the order of the faces irrelevant: a decrement at 0 gives 255, and the matching
  // increment brings back 0.
  glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_KEEP);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_KEEP);
  buffer.Draw(0, volumeCount);

  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // The back faces still cover the box's pixels when the eye is inside it.
  glCullFace(GL_FRONT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glStencilFunc(GL_NOTEQUAL, 0, 0xff);
  // The first box to darken a marked pixel zeroes it, so overlapping boxes do not darken it twice.
  glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
  buffer.Draw(volumeCount, static_cast<int>(covers.size()));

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

  // The far end only has to be closed, which a fan does with fewer triangles than a copy of the sunny side.
  const auto tip = static_cast<std::uint32_t>(points.size());
  points.push_back(solid.bounds.Center() + sweep);

  // A mirroring pose reverses the winding of the triangles, which swapping two corners undoes.
  const bool mirrored = glm::determinant(glm::mat3(solid.pose)) < 0;
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  };
  // Taking the sweep into the mesh's space saves transforming the normals, and the sign holds
  // under uneven scaling and mirroring. The pose must be invertible.
  const Vec3 localSweep = glm::inverse(glm::mat3(solid.pose)) * sweep;
  const auto isSunny = [&](int triangle) { return triangle >= 0 && glm::dot(shape.normals[triangle], localSweep) < 0; };
  const auto near = [&](std::size_t index) { return base + 2 * shape.indices[index]; };
  const auto far = [&](std::size_t index) { return near(index) + 1; };

  for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
    if (!isSunny(static_cast<int>(first / 3))) continue;
    add(near(first), near(first + 1), near(first + 2));
    for (std::size_t from = first; from < first + 3; ++from) {
      // An edge between two sunny triangles lies inside and needs no wall. One without a neighbour
      // does, so a lone sunny triangle yields 1 cap, 6 wall and 3 fan triangles.
      if (isSunny(shape.across[from])) continue;
      const std::size_t to = NextInTriangle(from);
      // The wall runs from `to` back to `from`, against the cap's direction, so that the faces of
      // the volume all wind alike.
      add(near(to), near(from), far(from));
      add(near(to), far(from), far(to));
      add(far(to), far(from), tip);
    }
  }
}

void ShadowVolumes::Cover(std::size_t firstPoint, Vec3 sunDirection) {
  constexpr float kMargin = 1e-3f;
  constexpr std::uint32_t kBoxFaces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                         2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  const glm::mat3 sunToWorld = glm::mat3_cast(LookRotation(sunDirection));
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Vec3& point : std::span(points).subspan(firstPoint)) {
    // With the vector on the left this multiplies by the transpose, which undoes the rotation.
    const Vec3 seenFromSun = point * sunToWorld;
    low = glm::min(low, seenFromSun - kMargin);
    high = glm::max(high, seenFromSun + kMargin);
  }
  // The corners are only added below, so the size is still the index of the first one.
  for (const std::uint32_t corner : kBoxFaces) covers.push_back(static_cast<std::uint32_t>(points.size()) + corner);
  // The bits of the number choose low or high for x, y and z: 5 is high x, low y, high z.
  for (int corner = 0; corner < 8; ++corner) {
    points.push_back(sunToWorld * glm::mix(low, high, glm::bvec3(corner & 1, corner & 2, corner & 4)));
  }
}

}  // namespace pg::render
