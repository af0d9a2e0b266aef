/*
 * Measures, tests and triangulates flat outlines given as a ring of corners. The sign of Bend,
 * which is twice a triangle's signed area, settles the winding in SignedArea and the search for
 * ears in Triangulate.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

namespace pg {
namespace {

// Positive when a, b, c turn anticlockwise.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

// Sums a fan from the first corner, in which the parts outside a hollow outline cancel out. Fewer
// than three corners give 0.
float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (size_t i = 2; i < outline.size(); ++i) twice += Bend(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

bool Contains(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Flips for each edge that a ray to the right crosses. A height equal to the point's counts as
    // below, so an outline that passes through a corner on the ray is counted once there. Level
    // edges fail the first test, so the division is never by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // The ear test below expects the corners in clockwise order.
  if (SignedArea(outline) > 0) std::reverse(left.begin(), left.end());

  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](std::array<int, 3> corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    return Bend(a, b, c) < 0 && std::none_of(left.begin(), left.end(), [&](int other) {
             const Vec2 p = outline[other];
             // Corners at the same place as one of the ear's own are skipped, or an outline that
             // touches itself there would block its ears.
             return p != a && p != b && p != c && Bend(a, b, p) <= 0 && Bend(b, c, p) <= 0 && Bend(c, a, p) <= 0;
           });
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    size_t ear = 0;
    while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
    if (ear == left.size()) break;  // What is left has no area.
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

}  // namespace pg
