#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

namespace pg {

// The look of a ball skin or a hat. It is modelled for a ball of radius 1 about the origin that travels along +Z.
struct Wearable {
  enum class Motion { kWithBall, kHovers, kWheel };

  const char* key;
  MeshBuilder (*shape)();
  Shading shading = Shading::kGlossy;
  Motion motion = Motion::kWithBall;
};

std::span<const Wearable> BallSkins();
std::span<const Wearable> Hats();

}  // namespace pg
