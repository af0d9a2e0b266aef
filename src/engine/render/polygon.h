#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace pg {

// Positive when the outline goes anticlockwise, with x to the right and y up.
float SignedArea(const std::vector<Vec2>& outline);

bool Contains(const std::vector<Vec2>& outline, Vec2 point);

// Cuts an outline that does not cross itself into clockwise triangles, given as indices of its corners.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace pg
