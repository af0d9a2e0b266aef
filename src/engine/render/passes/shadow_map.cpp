#include "engine/render/passes/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace pg::render {
namespace {

constexpr float kAllowedDrift = 0.4f;  // Of the range.
constexpr float kDepthInRanges = 2;
constexpr float kLowestSun = 0.2f;  // The sine of its height.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 modelToClip;
void main() { gl_Position = modelToClip * vec4(position, 1); })";

}  // namespace

ShadowMap::ShadowMap(int side)
    : target({side, side}, gl::RenderTarget::Kind::kShadow), program(kVertexShader, "void main() {}") {}

void ShadowMap::Update(const DrawList& list, Vec3 wantedFocus, float wantedRange, GpuMeshes& meshes) {
  const bool aimIsOff = range != wantedRange || sunDirection != list.lighting.sunDirection ||
                        glm::distance(focus, wantedFocus) > kAllowedDrift * range;
  if (aimIsOff) {
    range = wantedRange;
    focus = wantedFocus;
    sunDirection = list.lighting.sunDirection;
    Aim();
  }

  std::vector<Caster> current;
  for (const Solid& solid : list.solids) {
    if (solid.casts == Solid::Casts::kIntoMap && Covers(solid.bounds)) {
      current.push_back({solid.mesh, solid.pose});
    }
  }
  if (!aimIsOff && current == casters) return;
  casters = std::move(current);
  Draw(list, meshes);
}

Mat4 ShadowMap::WorldToMap() const { return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip; }

void ShadowMap::Aim() {
  // The map lies on the ground, with depth straight down, rather than across the light. So the edges that run along
  // the world's axes, as most do, throw shadows without steps.
  const Vec2 drift = Vec2(sunDirection.x, sunDirection.z) / std::max(-sunDirection.y, kLowestSun);
  const Mat4 worldToSun(glm::mat3(Vec3(1, 0, 0), Vec3(drift, -1), Vec3(0, 1, 0)));
  // Moving by whole texels leaves the shadows' edges where they were.
  const Vec3 center = glm::round(Vec3(worldToSun * Vec4(focus, 1)) / TexelSize()) * TexelSize();
  const Vec3 half(range, range, range * kDepthInRanges);
  const Vec3 low = center - half, high = center + half;
  worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * worldToSun;
}

void ShadowMap::Draw(const DrawList& list, GpuMeshes& meshes) {
  target.Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // An empty border makes everything beyond the map sunny.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, target.Size().x - 2, target.Size().y - 2);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  program.Use();
  for (const Solid& solid : list.solids) {
    if (solid.casts != Solid::Casts::kIntoMap) continue;
    const Mat4 modelToClip = worldToClip * solid.pose;
    program.Set("modelToClip", modelToClip);
    FaceFrontOf(solid);
    meshes.Get(solid.mesh).Draw(modelToClip);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace pg::render
