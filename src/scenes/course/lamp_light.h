#pragma once

#include "engine/core/object.h"

namespace pg {

// A point light at `at` in the parent's space that flickers like a flame; `range` is in world units.
Object& AddFlickeringLight(Object& parent, Vec3 at, Color color, float range);

}  // namespace pg
