#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

// Geometry as seen from above. Outlines are convex and go clockwise, so the inside is to the right of every edge.
namespace pg {

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Raised(Vec2 point, float height) { return {point.x, height, point.y}; }
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

std::vector<Vec2> Flat(const std::vector<Vec3>& points);
std::vector<Vec3> Raised(const std::vector<Vec2>& points, float height);

struct Extent {
  Vec2 min{1e9f};
  Vec2 max{-1e9f};

  void Include(Vec2 point) { min = glm::min(min, point), max = glm::max(max, point); }
  Extent Grown(float margin) const { return {min - margin, max + margin}; }
  bool Overlaps(const Extent& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
};

Extent ExtentOf(const std::vector<Vec2>& points);

// The two parts of a polygon on either side of a line. A part without area is empty.
struct Halves {
  std::vector<Vec3> left;
  std::vector<Vec3> right;
};
Halves Split(const std::vector<Vec3>& polygon, Vec2 through, Vec2 direction);

// The part of a polygon inside an outline, and the convex pieces that are left around it.
struct Cut {
  std::vector<Vec3> inside;
  std::vector<std::vector<Vec3>> outside;
};
Cut CutOut(const std::vector<Vec3>& polygon, const std::vector<Vec2>& outline);

// A part of a segment, from 0 at its start to 1 at its end.
struct Stretch {
  float from = 0;
  float to = 1;
};
std::optional<Stretch> StretchInside(Vec2 from, Vec2 to, const std::vector<Vec2>& outline);

// The height of a polygon's plane over a point.
float HeightOver(const std::vector<Vec3>& polygon, Vec2 point);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
// Negative inside. This outline may be concave.
float DistanceToOutline(Vec2 point, const std::vector<Vec2>& outline);

std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// The outline moved outwards by `margin`, with round corners.
std::vector<Vec2> Inflated(const std::vector<Vec2>& outline, float margin);

}  // namespace pg
