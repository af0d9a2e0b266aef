#pragma once

#include <vector>

#include "scenes/course/floor_plan.h"
#include "scenes/course/theme.h"

namespace pg {

class Random;

// The hole's own props, followed by those of the theme strewn round them. Nothing stands on the floor or in a
// clearing, and nothing tall stands between the tee and the cup, behind the tee or in the way of a flying ball.
std::vector<Prop> ScatterProps(const Hole& hole, const FloorPlan& floor, const std::vector<std::vector<Vec2>>& shores,
                               const CourseTheme& theme, Random& random);

}  // namespace pg
