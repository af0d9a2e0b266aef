#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace pg {

struct RayHit;

// On the main camera: makes whatever stands in its way, or between it and the ball, see-through.
class ClearSight : public Component {
 public:
  float DistanceToPlayer = 5;
  // Half extents of the box that is cast.
  float boxWidth = 0.18f;
  float boxHeight = 0.45f;
  float boxDepth = 0.05f;

 private:
  void OnPhysicsStep() override;
  void Fade(const RayHit& hit);

  int reduceAmount = 0;  // Physics steps since the last cast.
};

// On an obstacle that fades further than others when it is in the way: almost, or with `hideFull` altogether.
class ObstacleHideFull : public Component {
 public:
  bool hideFull = false;
};

// Keeps its object see-through while `ClearSight` goes on hitting it; then gives it back its look and removes itself.
class AutoTransparent : public Component {
 public:
  void BeTransparent();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

  std::optional<Material> saved;
  float m_Transparency = 0.15f;
  float m_TargetTransparancy = 0.15f;
  int reduceAmount = 0;  // Physics steps since it was last hit.
};

}  // namespace pg
