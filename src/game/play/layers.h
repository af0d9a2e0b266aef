#pragma once

namespace pg {

// The camera never fades what lies on these two.
constexpr int kLaneLayer = 7;
constexpr int kObstacleLayer = 8;
// Rails and the walls under the floor, which the camera fades where they hide the ball.
constexpr int kRailLayer = 9;
// Touching this puts the ball back.
constexpr int kOutOfBoundsLayer = 10;

}  // namespace pg
