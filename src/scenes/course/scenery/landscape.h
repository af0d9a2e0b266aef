#pragma once

#include "scenes/course/floor_plan.h"
#include "scenes/course/theme.h"

namespace pg {

class Object;

// Gives a prop's object the wheel, the smoke and the light of its kind, if it has any. Place and scale it first.
void AddMovingParts(Object& prop, const PropKind& kind);

// Adds a hole's islands, props and weather to its object. The same hole always gets the same landscape.
void BuildLandscape(Object& holeObject, const Hole& hole, const FloorPlan& floor, const CourseTheme& theme);

}  // namespace pg
