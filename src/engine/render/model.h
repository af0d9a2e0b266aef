#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pg {

class Object;

struct ModelPart {
  MeshPtr mesh;
  Mat4 pose{1};
  Material material;
};

// Meshes put together, apart from any scene.
using Model = std::vector<ModelPart>;

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  float Radius() const { return glm::length(Size()) * 0.5f; }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
  Bounds Transformed(const Mat4& pose) const;
};

// What the active objects of a tree show, in the space of its root.
Model ModelOf(const Object& root);

Bounds BoundsOf(const ModelPart& part);
Bounds BoundsOf(const Model& model);

}  // namespace pg
