#pragma once

#include "engine/render/mesh.h"
#include "scenes/course/floor_plan.h"
#include "scenes/course/theme.h"

namespace pg {

// What the ball rolls on; it serves as the collider too.
MeshPtr FloorModel(const FloorPlan& plan, const CourseTheme& theme);
// Rails, posts, and the walls or legs that the floor stands on.
MeshPtr FrameModel(const FloorPlan& plan, const CourseTheme& theme);
// What the ball meets of the frame. Its rails are a little higher than they look and come to a ridge, so that a
// skipping ball stays in and none comes to rest on top.
MeshPtr FrameCollider(const FloorPlan& plan);

}  // namespace pg
