#pragma once

#include "engine/core/component.h"

namespace pg {

struct CameraPose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  float fieldOfView = 56;
  float focus = 0;  // How far ahead, along the view, its subject lies; 0 where it has none.
};

// The share `t` of the turn from one view's rotation to another's, by Euler angles, so that the horizon stays level.
Quat LevelTurn(Quat from, Quat to, float t);

// A point of view that a `CameraBrain` may take. As it stands it is a fixed camera: it has its object's pose.
class VirtualCamera : public Component {
 public:
  float fieldOfView = 56;  // Vertical, in degrees.
  int priority = 0;        // The highest wins; among equals, the one that was enabled last.
  float focus = 0;         // As in `CameraPose`, for a camera that looks at something; its horizon must be level.

  // Moves on by `dt` seconds; once a frame while it is in use.
  virtual CameraPose Advance(float dt);
};

// Circles a target at a fixed height. It trails the target, but always looks exactly along its heading.
class OrbitRig : public VirtualCamera {
 public:
  Ref<Object> target;
  float heading = 0;  // Degrees about Y, in the world.
  float distance = 1;
  float height = 0.5f;
  float pitch = 20;           // Degrees below the horizon.
  Vec2 lag{0.08f, 0.25f};     // Seconds behind the target, along the ground and in height.
  float recenteringTime = 0;  // Kept for vehicles, which borrow the rig; the rig never turns by itself.

  CameraPose Advance(float dt) override;

 private:
  void OnEnable() override { tracking = false; }

  Vec3 pivot{0};
  bool tracking = false;
};

}  // namespace pg
