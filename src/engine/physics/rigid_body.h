#pragma once

#include "engine/core/component.h"

namespace pg {

// Lets the simulation move its object. Writing the object's pose moves the body.
//
// With a sphere collider it is a ball: it falls, rolls and bounces, and nothing that it hits gives way. With any other
// solid collider it is a craft: it glides as its velocities say, without gravity, and stops at what it meets. The
// `velocity` of a kinematic craft tells how fast it is being moved.
class RigidBody : public Component {
 public:
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // Radians per second about the world's axes.
  float drag = 0;           // Each step divides the velocity by 1 + drag * step length.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;          // Moved only by its pose; it still enters and leaves triggers.
  bool detectCollisions = true;      // False: it passes through everything and leaves all triggers.
  glm::bvec3 freezePosition{false};  // By world axis; crafts only.
  glm::bvec3 freezeRotation{false};

  // Instant changes. Both wake the body.
  void AddVelocity(Vec3 change);
  void AddAngularVelocity(Vec3 change);

  // Zeroes the velocities and holds the body where it is, in the triggers that it is in, until it is woken.
  void Sleep();
  void WakeUp() { sleeping = false; }
  bool IsSleeping() const { return sleeping; }

  float Speed() const { return glm::length(velocity); }
  void Stop() { velocity = angularVelocity = Vec3(0); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool sleeping = false;
};

}  // namespace pg
