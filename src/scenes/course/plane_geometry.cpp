/*
 * Cuts, measures and grows polygons as seen from above. Split is the base: CutOut applies it once
 * for each edge of a convex outline, keeping what lies to the right and collecting the rest. The
 * inside tests use signed distances to the right of an edge, so they depend on outlines going
 * clockwise. Inflated builds on ConvexHull, whose result goes clockwise as well.
 */
#include "scenes/course/plane_geometry.h"

#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/polygon.h"

namespace pg {
namespace {

// A corner this close to a cutting line counts as on it, which keeps slivers out of the floor.
constexpr float kOnLine = 2e-4f;

}  // namespace

std::vector<Vec2> Flat(const std::vector<Vec3>& points) {
  std::vector<Vec2> flat;
  flat.reserve(points.size());
  for (Vec3 point : points) flat.push_back(Flat(point));
  return flat;
}

std::vector<Vec3> Raised(const std::vector<Vec2>& points, float height) {
  std::vector<Vec3> raised;
  raised.reserve(points.size());
  for (Vec2 point : points) raised.push_back(Raised(point, height));
  return raised;
}

Extent ExtentOf(const std::vector<Vec2>& points) {
  Extent extent;
  for (Vec2 point : points) extent.Include(point);
  return extent;
}

Halves Split(const std::vector<Vec3>& polygon, Vec2 through, Vec2 direction) {
  // Normalized so that sideOf gives a true distance, which kOnLine can be compared with. The
  // direction must not be zero.
  const Vec2 right = RightOf(glm::normalize(direction));
  const auto sideOf = [&](Vec3 point) {
    const float side = glm::dot(Flat(point) - through, right);
    return std::abs(side) < kOnLine ? 0 : side;
  };
  // This test comes first, so a polygon that lies wholly on the line, or has no corners, counts as
  // left and the right part is empty.
  if (std::all_of(polygon.begin(), polygon.end(), [&](Vec3 p) { return sideOf(p) <= 0; })) return {polygon, {}};
  if (std::all_of(polygon.begin(), polygon.end(), [&](Vec3 p) { return sideOf(p) >= 0; })) return {{}, polygon};

  Halves halves;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float sideA = sideOf(a), sideB = sideOf(b);
    // A corner on the line has side 0 and goes to both halves, so they share it and no extra
    // crossing is made there.
    if (sideA <= 0) halves.left.push_back(a);
    if (sideA >= 0) halves.right.push_back(a);
    if (sideA * sideB < 0) {
      // The heights are interpolated too. With sides -1 and 3 the crossing lies at -1 / -4 = 0.25
      // of the way from a to b.
      const Vec3 crossing = a + (b - a) * (sideA / (sideA - sideB));
      halves.left.push_back(crossing);
      halves.right.push_back(crossing);
    }
  }
  return halves;
}

Cut CutOut(const std::vector<Vec3>& polygon, const std::vector<Vec2>& outline) {
  Cut cut{.inside = polygon};
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    // Skips repeated corners, whose edge has no direction for Split to normalize.
    if (glm::dot(edge, edge) < kOnLine * kOnLine) continue;
    Halves halves = Split(cut.inside, outline[i], edge);
    // The polygon lies outside this edge, so nothing is cut out. It comes back whole, and pieces
    // split off at earlier edges are dropped.
    if (halves.right.empty()) return {{}, {polygon}};
    if (!halves.left.empty()) cut.outside.push_back(std::move(halves.left));
    cut.inside = std::move(halves.right);
  }
  return cut;
}

std::optional<Stretch> StretchInside(Vec2 from, Vec2 to, const std::vector<Vec2>& outline) {
  Stretch inside;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 inwards = RightOf(outline[(i + 1) % outline.size()] - outline[i]);
    const float start = glm::dot(from - outline[i], inwards), end = glm::dot(to - outline[i], inwards);
    if (start < 0 && end < 0) return std::nullopt;
    // The edge's length cancels out in the ratio, so inwards needs no normalizing. A start of 3
    // and an end of -1 leave the segment at 3 / 4 = 0.75.
    if (start < 0) inside.from = std::max(inside.from, start / (start - end));
    if (end < 0) inside.to = std::min(inside.to, start / (start - end));
  }
  if (inside.from >= inside.to) return std::nullopt;
  return inside;
}

float HeightOver(const std::vector<Vec3>& polygon, Vec2 point) {
  Vec3 normal{0};
  // Adds up the normals of a fan of triangles, so larger triangles weigh more and a few corners in
  // line do no harm. A polygon without a normal that points up yields the height of its first
  // corner, so it needs at least one.
  for (size_t i = 2; i < polygon.size(); ++i)
    normal += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  if (normal.y <= 0) return polygon[0].y;
  return polygon[0].y - glm::dot(point - Flat(polygon[0]), Flat(normal)) / normal.y;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The lower bound avoids dividing by zero: a segment without length gives share 0, the distance
  // to its start.
  const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f);
  return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

float DistanceToOutline(Vec2 point, const std::vector<Vec2>& outline) {
  float nearest = 1e9f;
  for (size_t i = 0; i < outline.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(point, outline[i], outline[(i + 1) % outline.size()]));
  }
  return Contains(outline, point) ? -nearest : nearest;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2 && !points.empty(); ++half) {
    const size_t start = hull.size();
    for (Vec2 point : points) {
      // Drops the last corner unless the path turns right there, which keeps the hull clockwise
      // and removes corners on a straight line.
      while (hull.size() >= start + 2 &&
             glm::dot(point - hull.back(), RightOf(hull.back() - hull[hull.size() - 2])) <= 1e-6f) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of each half begins the other, so it is left out here. A single point
    // therefore gives an empty hull.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

std::vector<Vec2> Inflated(const std::vector<Vec2>& outline, float margin) {
  std::vector<Vec2> points;
  // Puts a ring of 40 points round each corner and takes the hull of them all, which also fills
  // any hollow in the outline.
  for (Vec2 offset : CircleOutline(margin, 40)) {
    for (Vec2 corner : outline) points.push_back(corner + offset);
  }
  return ConvexHull(std::move(points));
}

}  // namespace pg
