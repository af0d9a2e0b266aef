/*
 * Changes a body's motion and tells the simulation when bodies come or go. A push wakes a sleeping
 * body, and a world without Physics is left alone.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace pg {

void RigidBody::AddVelocity(Vec3 change) {
  WakeUp();
  velocity += change;
}

void RigidBody::AddAngularVelocity(Vec3 change) {
  WakeUp();
  angularVelocity += change;
}

void RigidBody::Sleep() {
  Stop();
  sleeping = true;
}

void RigidBody::OnEnable() {
  if (auto* simulation = FindService<Physics>()) simulation->BodiesChanged();
}

void RigidBody::OnDisable() {
  if (auto* simulation = FindService<Physics>()) simulation->BodiesChanged();
}

}  // namespace pg
