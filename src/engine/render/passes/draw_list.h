#pragma once

#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/image.h"
#include "engine/render/interface_pass.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"

namespace pg::render {

struct Eye : View {
  explicit Eye(const View& view)
      : View(view), worldToClip(projection * worldToEye), pose(glm::inverse(view.worldToEye)) {}

  Vec3 Position() const { return pose[3]; }
  Vec3 Right() const { return glm::normalize(Vec3(pose[0])); }
  Vec3 Up() const { return glm::normalize(Vec3(pose[1])); }
  Vec3 Forward() const { return glm::normalize(Vec3(pose[2])); }

  Mat4 worldToClip;
  Mat4 pose;
};

struct Solid : ModelPart {
  enum class Casts { kNothing, kIntoMap, kVolume };
  struct Line {
    Color color;
    float width;  // As a share of the viewport's width.
  };

  bool IsBlended() const {
    return material.color.a < 1 || material.shading == Shading::kSeeThrough || material.shading == Shading::kGhost;
  }

  Bounds bounds;  // World space.
  Casts casts = Casts::kNothing;
  MeshPtr silhouette = mesh;
  std::optional<Line> outline;
};

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;  // Premultiplied; an alpha of 0 adds light.
};

struct SpriteBatch {
  ParticleShape shape = ParticleShape::kSoft;
  ImagePtr image;
  std::vector<SpriteVertex> vertices;
};

struct Lamp {
  Vec3 position;
  Vec3 color;
  float range;
};

struct Lighting {
  Atmosphere atmosphere;
  Vec3 sunDirection{0.37f, -0.77f, 0.52f};  // The way its light travels.
  Vec3 sunColor{1, 0.96f, 0.86f};
  float sunIntensity = 1;
  std::vector<Lamp> lamps;
  float saturation = 1;
};

// Everything that one picture shows, with no ties to the world it came from.
struct DrawList {
  void Add(const ModelPart& part, Solid::Casts casts) { solids.push_back({part, BoundsOf(part), casts}); }

  std::vector<Solid> solids;
  std::vector<SpriteBatch> sprites;
  Lighting lighting;
  bool hasSky = false;
  bool ambientOcclusion = false;
};

// Even light without fog from behind the viewer's left shoulder, for models that are shown by themselves.
Lighting StudioLighting(const Eye& eye);

// False only when the box lies wholly outside the clip volume.
bool InView(const Bounds& bounds, const Mat4& toClip);

}  // namespace pg::render
