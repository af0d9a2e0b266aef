#pragma once

#include <optional>
#include <vector>

#include "scenes/course/course.h"
#include "scenes/course/plane_geometry.h"

namespace pg {

constexpr float kRailThickness = 0.07f;  // A rail stands astride the floor's edge.
constexpr float kCupRadius = 0.07f;
constexpr int kCupCorners = 20;

// A convex piece of floor, clockwise as seen from above.
struct FloorTile {
  std::vector<Vec3> corners;
  FloorFinish finish;
  bool dark = false;  // The darker of the two stripe colours.
};

// A line where the floor ends, with the floor to its right. It has no sharp corner: a new border begins at each.
struct FloorBorder {
  std::vector<Vec3> points;
  FloorFinish finish;
  bool rail = false;
  bool apron = true;  // False for a wall that stands free on the floor.
};

// The lanes and plazas of a hole merged into one surface. Where pieces overlap at the same height they become a
// junction: the earlier piece keeps the floor, and the rails between them go.
struct FloorPlan {
  std::vector<FloorTile> tiles;  // Neighbours share their corners exactly.
  std::vector<FloorBorder> borders;
  Extent extent;
  Vec2 cup{0};

  // The heights of all floors over and under a place.
  std::vector<float> HeightsAt(Vec2 point) const;
  // The one of them that is nearest to the point.
  std::optional<float> HeightNear(Vec3 point) const;
  // Whether a floor passes well below the point.
  bool Overhangs(Vec3 point) const;
  // From above, roughly, to the nearest border; 0 on the floor.
  float DistanceTo(Vec2 point) const;
};

FloorPlan PlanFloor(const Hole& hole);

}  // namespace pg
