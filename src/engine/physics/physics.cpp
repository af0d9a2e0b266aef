/*
 * Puts the public queries and the step callbacks in front of the solver's simulation. A query
 * first brings the colliders up to date, then asks the space, and finally drops what the filter
 * does not see. Colliders and bodies report here when they come and go.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver/simulation.h"

namespace pg {
namespace {

bool Sees(const QueryFilter& filter, const physics::Solid& solid) {
  // Layer 3 is seen if bit 3 of the mask, value 8, is set. The layer must lie between 0 and 31,
  // the width of the mask.
  return (filter.triggers || !solid.isTrigger) && (filter.layers >> solid.owner.Owner().layer & 1);
}

std::vector<RayHit> Filtered(const std::vector<physics::SolidHit>& hits, const QueryFilter& filter) {
  std::vector<RayHit> seen;
  for (const physics::SolidHit& hit : hits) {
    if (!Sees(filter, *hit.solid)) continue;
    seen.push_back({&hit.solid->owner, hit.point, hit.normal, static_cast<float>(hit.distance)});
  }
  return seen;
}

}  // namespace

struct Physics::State : physics::Simulation {
  const physics::Space& PresentSpace() {
    // Without this, a query could miss poses written since the last step.
    colliders.PlaceAll();
    return space;
  }
};

Physics::Physics() : state(std::make_unique<State>()) {}
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  const auto hits = RaycastAll(origin, direction, maxDistance, filter);
  // Relies on the list being sorted, nearest first. The filter has already run, so an unseen
  // collider in front does not hide one behind it.
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  // The length of the direction does not matter; only maxDistance sets how far the ray goes.
  return Filtered(state->PresentSpace().CastRay(origin, Normalized(direction) * maxDistance), filter);
}

std::vector<RayHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation, float maxDistance,
                                        QueryFilter filter) {
  const Vec3 travel = Normalized(direction) * maxDistance;
  return Filtered(state->PresentSpace().CastBox({center, rotation}, halfExtents, travel), filter);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  std::vector<physics::Solid*> nearby;
  state->PresentSpace().CollectNear(center, radius, nearby);
  std::vector<Collider*> found;
  for (const physics::Solid* solid : nearby) {
    // The space only offers candidates near the sphere; NearestTo makes the exact test.
    if (Sees(filter, *solid) && solid->NearestTo(center, radius)) found.push_back(&solid->owner);
  }
  return found;
}

void Physics::Add(Collider& collider) { state->colliders.Add(collider); }
void Physics::Remove(Collider& collider) { state->colliders.Remove(collider); }
void Physics::BodiesChanged() { state->colliders.BodiesChanged(); }

// Steps by a fixed length, while the end of the frame passes on the frame's own time.
void Physics::OnSimulate() { state->Step(kPhysicsStep); }
void Physics::OnFrameEnd() { state->colliders.EndFrame(DeltaTime()); }

}  // namespace pg
