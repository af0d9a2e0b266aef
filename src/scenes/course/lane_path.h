#pragma once

#include <vector>

#include "scenes/course/course.h"

namespace pg {

constexpr float kStripeLength = 0.25f;

// A cut across a lane.
struct LaneSection {
  Vec3 center{0};
  Vec2 right{1, 0};
  float width = 0;
  float bank = 0;
  // Both hold from this section to the next.
  int point = 0;  // Index of the last lane point passed.
  int stripe = 0;

  // The floor at `across`, from -1 at the left edge to 1 at the right, where the lane is `margin` wider on each side.
  Vec3 At(float across, float margin) const;
};

// Runs straight from point to point and rounds each bend with an arc. The height changes smoothly and never
// overshoots, so a lane is level wherever two neighbouring points have the same height.
std::vector<LaneSection> SampleLane(const std::vector<LanePoint>& points);

}  // namespace pg
