#pragma once

#include "engine/core/math.h"

namespace pg {
class Object;
}

namespace pg::ui {

// Sizes and places every active rectangle under a canvas. Both sizes are in canvas units.
void LayOutCanvas(Object& canvas, Vec2 size, Vec2 windowSize);

}  // namespace pg::ui
