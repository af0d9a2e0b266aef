#pragma once

#include "scenes/course/theme.h"

namespace pg {

class Object;

// The white rim, the pole and its fluttering flag.
void AddFlagpole(Object& cup, const CourseTheme& theme);

// Adds the cup's lining, its flag, its trigger and its confetti where the floor has been cut for it.
void BuildCup(Object& holeObject, Vec3 at, const CourseTheme& theme);

}  // namespace pg
