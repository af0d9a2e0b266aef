#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace pg {

class Collider;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
  Collider* collider = nullptr;  // Holds until the next destruction point.
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// Which colliders a query sees.
struct QueryFilter {
  bool triggers = false;
  uint32_t layers = ~0u;  // One bit for each layer.
};

// Moves the bodies in every physics step, runs the contact handlers and answers questions about the colliders.
// The same steps from the same state give the same bits.
class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // A ray passes the collider that it starts in. Lists hold each collider once, nearest first.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {});
  std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {});
  // What the box overlaps at its start is hit at distance 0.
  std::vector<RayHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation, float maxDistance,
                                 QueryFilter filter = {});
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

 private:
  friend class Collider;
  friend class RigidBody;
  struct State;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void BodiesChanged();

  void OnSimulate() override;
  void OnFrameEnd() override;

  std::unique_ptr<State> state;
};

}  // namespace pg
