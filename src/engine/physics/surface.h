#pragma once

namespace pg {

// How a ball rolls on and rebounds from a collider. The slope at the point of contact decides which half applies, so
// one mesh can hold a lane and its rails, and the top of a wall is something that a ball can stop on.
struct Surface {
  struct Response {
    float friction = 0;
    float restitution = 0;
  };

  Response floor{.friction = 0.6f, .restitution = 0.3f};  // Up to 60 degrees of slope.
  Response wall{.friction = 0, .restitution = 0.75f};     // Any friction here makes a rolling ball climb.
};

// For loops and half pipes, where the ball has to keep rolling however steep it gets.
inline constexpr Surface kTrackSurface{.wall = {.friction = 0.6f, .restitution = 0}};

// Swallows an impact: the inside of a cup, a net, a bucket.
inline constexpr Surface kDeadSurface{.floor = {.friction = 0.6f, .restitution = 0},
                                      .wall = {.friction = 0, .restitution = 0.1f}};

}  // namespace pg
