#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pg {

enum class Shadow {
  kAuto,    // In the shadow map until it is first seen moving; from then on like kMoving.
  kMoving,  // Projected afresh in each frame. Meant for small meshes.
  kNone,
};

// Shows a mesh at its object. Disabling it hides the mesh.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, Material material = {}, Shadow shadow = Shadow::kAuto)
      : mesh(std::move(mesh)), material(material), shadow(shadow) {}

  MeshPtr mesh;
  Material material;
  Shadow shadow = Shadow::kAuto;
  // A plainer shape for the outline and the moving shadow, which would otherwise go round every loose piece.
  MeshPtr silhouette;
  // Drawn in place of `mesh` from `distantFrom` away on, where its detail is too small to see. A software renderer
  // pays for every triangle, however few pixels it covers. The distance is for an object of scale 1 and grows with it.
  MeshPtr distant;
  float distantFrom = 2.5f;

  // Called with the pose of each drawn frame. Once true, it stays true.
  bool HasMoved(const Mat4& pose) const {
    if (!firstPose) firstPose = pose;
    moved = moved || *firstPose != pose;
    return moved;
  }

 private:
  mutable std::optional<Mat4> firstPose;
  mutable bool moved = false;
};

}  // namespace pg
