#pragma once

#include "engine/render/mesh.h"
#include "scenes/course/floor_plan.h"
#include "scenes/course/theme.h"

namespace pg {

// What the ball rolls on; it serves as the collider too.
MeshPtr FloorModel(const FloorPlan& plan, const CourseTheme& theme);
struct FrameModels {
  // Rails with their posts, and the walls or legs that the floor stands on, in pieces about 1.5 long, so that the
  // camera makes only the piece that stands in its way see-through. They and the fixings are one family, which the
  // graphics side holds in one buffer.
  std::vector<MeshPtr> pieces;
  MeshPtr fixings;  // The undersides of decks, which are too low to hide the ball.
};
FrameModels FrameModel(const FloorPlan& plan, const CourseTheme& theme);
// What the ball meets of the frame. Its rails are a little higher than they look and come to a ridge, so that a
// skipping ball stays in and none comes to rest on top.
MeshPtr FrameCollider(const FloorPlan& plan);

}  // namespace pg
