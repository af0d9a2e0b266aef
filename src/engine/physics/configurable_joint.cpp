/*
 * Turns the stretch and the body's speed into one change of velocity per step; a missing or
 * kinematic body is skipped.
 */
#include "engine/physics/configurable_joint.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace pg {

void ConfigurableJoint::OnPhysicsStep() {
  RigidBody* body = Get<RigidBody>();
  if (!body || body->isKinematic) return;
  const Vec3 anchor = connectedBody ? connectedBody->Owner().ToWorld(connectedAnchor) : connectedAnchor;
  const Vec3 stretch = anchor - Owner().Position();
  // At the default spring, a stretch of 0.1 accelerates by 6. The damper acts on the body's own
  // velocity, not on that relative to the anchor.
  body->AddVelocity((stretch * spring - body->velocity * damper) * DeltaTime());
}

}  // namespace pg
