#pragma once

#include "engine/core/math.h"

namespace pg {

enum class Shading {
  kLit,         // Matt.
  kGlossy,      // With a highlight and a rim; dearer, so meant for balls, gems and metal.
  kUnlit,       // Its colours as they are; still fades in fog.
  kSeeThrough,  // Matt and blended, yet it casts its whole shadow.
  kGhost,       // Clear in the middle, with a pale glowing edge.
  kWater,       // Level surfaces with drifting ripples.
};

struct Material {
  Shading shading = Shading::kLit;
  Color color{1, 1, 1, 1};  // Multiplies the mesh's colours. An alpha below 1 blends, in any shading.
  float emission = 0;       // 0..1, added to the glow of the mesh's vertices.
};

}  // namespace pg
