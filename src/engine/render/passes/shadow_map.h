#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/gpu_mesh.h"

namespace pg::render {

// The sun's view of what stands still. Drawing it costs more than a whole frame, so it is kept until the casters or
// the sun change, or the area of interest has drifted away.
class ShadowMap {
 public:
  explicit ShadowMap(int side);

  // Covers a ball of `range` about `focus`. May change the bound framebuffer.
  void Update(const DrawList& list, Vec3 focus, float range, GpuMeshes& meshes);

  bool Covers(const Bounds& bounds) const { return InView(bounds, worldToClip); }
  const gl::Texture& Depths() const { return target.Depths(); }
  // To texture coordinates and depth, each 0..1.
  Mat4 WorldToMap() const;
  float TexelSize() const { return 2 * range / static_cast<float>(target.Size().x); }

 private:
  struct Caster {
    MeshPtr mesh;
    Mat4 pose;
    bool operator==(const Caster&) const = default;
  };

  void Aim();
  void Draw(const DrawList& list, GpuMeshes& meshes);

  gl::RenderTarget target;
  gl::Program program;
  std::vector<Caster> casters;
  Vec3 sunDirection{0};
  Vec3 focus{0};
  float range = 0;
  Mat4 worldToClip{1};
};

}  // namespace pg::render
