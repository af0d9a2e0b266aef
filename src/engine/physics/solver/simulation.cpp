/*
 * Runs one physics step over the solids of the collider set. Crafts move first, against solids
 * placed where their objects are; the sweep that follows then gives each solid its travel since
 * the last step, which balls meet. Balls and trigger tests come next, in one pass over the
 * entries. Meetings are only noted on the way, and handlers run at the very end, so they cannot
 * disturb the loops.
 */
#include "engine/physics/solver/simulation.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace pg::physics {
namespace {

// Without these, rounding noise reads as a ball that falls or speeds up, and it never counts as resting.
constexpr double kHeightGrid = 1e-5;
constexpr double kLeastSpeed = 0.001;

bool IsBodyShape(const Solid& solid) { return solid.body && !solid.isTrigger; }
bool IsBall(const Solid& solid) { return IsBodyShape(solid) && std::holds_alternative<SphereShape>(solid.shape); }
bool IsFree(const RigidBody& body) { return !body.isKinematic && !body.IsSleeping(); }
bool IsTangible(const Solid& solid) { return !solid.body || solid.body->detectCollisions; }

bool IsCraftUnderWay(const Solid& solid) {
  return IsBodyShape(solid) && !IsBall(solid) && IsFree(*solid.body) &&
         (solid.body->velocity != Vec3(0) || solid.body->angularVelocity != Vec3(0));
}

// Solids of one body do not meet, and neither do two solids without a body, as both pointers are
// then null.
bool CanMeet(const Solid& a, const Solid& b) { return a.body != b.body && IsTangible(a) && IsTangible(b); }

Vec3 Unfrozen(Vec3 vector, glm::bvec3 frozen) { return glm::mix(vector, Vec3(0), frozen); }

Object* BodyObject(const Solid& solid) { return solid.body ? &solid.body->Owner() : nullptr; }

}  // namespace

void Simulation::Step(double seconds) {
  colliders.PlaceAll();
  for (const auto& entry : colliders.Entries()) {
    if (IsCraftUnderWay(*entry.solid)) MoveCraft(*entry.solid, seconds);
  }
  colliders.SweepAll(seconds);
  for (const auto& entry : colliders.Entries()) {
    Solid& solid = *entry.solid;
    if (!solid.body) continue;
    // Done before the ball test, so a sleeping ball is stopped and then only looks for triggers.
    if (solid.body->IsSleeping()) solid.body->Stop();
    // Nothing else in the step sets this speed; it comes from the sweep above.
    if (solid.body->isKinematic && IsBodyShape(solid) && !IsBall(solid)) solid.body->velocity = solid.motion.linear;
    if (IsBall(solid) && IsFree(*solid.body)) {
      MoveBall(solid, seconds);
    } else {
      FindTriggers(solid);
    }
  }
  events.Deliver();
}

void Simulation::MoveCraft(Solid& craft, double seconds) {
  RigidBody& body = *craft.body;
  Object& object = body.Owner();
  const auto step = static_cast<float>(seconds);
  // Dividing can slow the body but not reverse it, however large the drag: 10 with a drag of 1 and
  // a step of 0.02 becomes 9.8.
  body.velocity = Unfrozen(body.velocity, body.freezePosition) / (1 + body.drag * step);
  body.angularVelocity = Unfrozen(body.angularVelocity, body.freezeRotation) / (1 + body.angularDrag * step);
  Vec3 position = object.Position();

  space.CollectNear(craft, nearby);
  for (Solid* other : nearby) {
    if (other->isTrigger || IsBall(*other) || !CanMeet(craft, *other)) continue;
    // The craft is tested where the step found it, not where earlier hits have pushed it, so the
    // pushes add up.
    const auto hit = space.Overlap(craft, *other);
    if (!hit) continue;
    Report(craft, *other, -body.velocity, hit->point, hit->normal);
    const Vec3 away = Unfrozen(hit->normal, body.freezePosition);
    // The distance is zero or negative for an overlap, so subtracting moves the craft out.
    position -= away * static_cast<float>(hit->distance);
    // Only the part of the velocity that goes into the surface is taken away: (3, -2, 0) on a
    // floor becomes (3, 0, 0).
    body.velocity -= away * std::min(glm::dot(body.velocity, away), 0.f);
  }
  object.SetSteppedPose(position + body.velocity * step,
                        Quat(Turned(object.Rotation(), body.angularVelocity, seconds)));
}

void Simulation::MoveBall(Solid& solid, double seconds) {
  RigidBody& body = *solid.body;
  Ball ball{solid.to.position, body.velocity, body.angularVelocity, std::get<SphereShape>(solid.shape).radius};
  const BallForces forces{body.useGravity ? kGravity : Vec3(0), body.drag, body.angularDrag};
  const auto& touches = stepper.Step(ball, body.detectCollisions ? &solid : nullptr, forces, seconds);
  for (const Touch& touch : touches) {
    if (!CanMeet(solid, *touch.solid)) continue;
    // The ball has unit mass, so its velocity less the impulse is what it had before the touch. A
    // ball that leaves still ground at 2 after an impulse of 7 came down at 5, and the ground is
    // reported as coming up at 5.
    Report(solid, *touch.solid, touch.surfaceVelocity - (ball.velocity - touch.impulse), touch.point, touch.normal);
  }

  const bool still = glm::length(ball.velocity) < kLeastSpeed;
  body.velocity = still ? Vector(0) : ball.velocity;
  // The spin goes only if the rim is slow as well, so a ball can still spin on the spot.
  body.angularVelocity = still && glm::length(ball.spin) * ball.radius < kLeastSpeed ? Vector(0) : ball.spin;
  // A resting ball leaves its object's pose alone, but one that was pushed out of something still
  // gets its new place.
  if (still && glm::distance(ball.position, solid.to.position) < kLeastSpeed * seconds) return;

  Object& object = body.Owner();
  // The travel is added to the object's position, because the collider's centre may lie elsewhere.
  Vector position = Vector(object.Position()) + (ball.position - solid.to.position);
  position.y = std::round(position.y / kHeightGrid) * kHeightGrid;
  object.SetSteppedPose(position, Quat(Turned(solid.to.rotation, ball.spin, seconds)));
}

void Simulation::FindTriggers(Solid& visitor) {
  space.CollectNear(visitor, nearby);
  for (Solid* other : nearby) {
    if (!(visitor.isTrigger || other->isTrigger) || !CanMeet(visitor, *other)) continue;
    if (IsBall(visitor)) {
      // With the radius as reach, an answer means that the ball touches or overlaps the other.
      if (other->NearestTo(visitor.to.position, std::get<SphereShape>(visitor.shape).radius)) Report(visitor, *other);
      continue;
    }
    // A ball reports its own pairs; of two other bodies the older one does.
    if (IsBall(*other) || other->IsMesh() || (other->body && other->id < visitor.id)) continue;
    // Solids without a body do not search for triggers themselves, so the visitor reports them
    // whatever their ids.
    if (space.Overlap(visitor, *other)) Report(visitor, *other);
  }
}

void Simulation::Report(Solid& first, Solid& second, const Vector& relativeVelocity, const Vector& point,
                        const Vector& normal) {
  events.Report({first.owner, second.owner, BodyObject(first), BodyObject(second), first.isTrigger || second.isTrigger,
                 relativeVelocity, point, normal});
}

}  // namespace pg::physics
