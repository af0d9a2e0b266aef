#pragma once

#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/course/theme.h"

namespace pg {

class Random;

// A ragged shoreline that follows a convex outline.
std::vector<Vec2> Shoreline(const std::vector<Vec2>& outline, float cornerSpacing, Random& random);

// The level top of an island and, in the sea, its beach: all of it that a ball can land on.
void AddIslandTop(MeshBuilder& builder, const std::vector<Vec2>& shore, const CourseTheme& theme);
// The crag that hangs under a floating island, or the surf round one in the sea.
void AddIslandBase(MeshBuilder& builder, const std::vector<Vec2>& shore, const CourseTheme& theme, Random& random);

}  // namespace pg
