#pragma once

#include "engine/core/component.h"

namespace pg {

class RigidBody;

// Pulls its object's free body towards a point of another body on a damped spring: the least of a joint, without
// limits, drives or turning. It keeps nothing between steps, so changing either end takes effect at the next step.
class ConfigurableJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;  // None: the anchor is a point of the world.
  Vec3 connectedAnchor{0};       // In the connected body's space.
  float spring = 60;             // Acceleration per unit of stretch.
  float damper = 3;              // Share of the speed lost per second.

 private:
  void OnPhysicsStep() override;
};

}  // namespace pg
