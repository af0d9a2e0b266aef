#pragma once

#include <compare>
#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/gpu_mesh.h"

namespace pg::render {

class ShadowMap;

// What the colour of level ground is multiplied by when it loses the sun.
Vec3 ShadeOnLevelGround(const Lighting& lighting);

// Shades meshes. Light is worked out per vertex, and each combination of features has a program of its own, so that a
// pixel pays only for what it shows.
class SurfacePass {
 public:
  // The arguments must outlive the calls of Draw that follow. `shadows` may be null.
  void Begin(const Lighting& lighting, const Eye& eye, const ShadowMap* shadows, float seconds);
  // Returns the number of triangles drawn.
  int Draw(const Solid& solid, const GpuMesh& mesh);

 private:
  struct Features {
    Shading shading;
    bool shadowed;
    bool fogged;
    int lamps;
    auto operator<=>(const Features&) const = default;
  };
  struct Variant {
    gl::Program program;
    bool hasFrameValues = false;
  };

  gl::Program& Use(const Features& features);
  void SetFrameValues(gl::Program& program) const;
  std::vector<Lamp> LampsNear(const Bounds& bounds) const;

  std::map<Features, Variant> variants;
  const Lighting* lighting = nullptr;
  const Eye* eye = nullptr;
  const ShadowMap* shadows = nullptr;
  float seconds = 0;
};

}  // namespace pg::render
