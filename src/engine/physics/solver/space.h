#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/solver/geometry.h"
#include "engine/physics/surface.h"

namespace pg {
class Collider;
class RigidBody;
}  // namespace pg

// The collision shapes of a world and the questions that can be asked of them. The only part that talks to Bullet.
namespace pg::physics {

class Space;

// One shape in a space, at its final size.
class Solid {
 public:
  Solid(Space& space, Collider& owner, int id, const Shape& shape, const Vector& scale, const Pose& pose);
  ~Solid();

  // Puts it somewhere without passing the places between.
  void Place(const Pose& pose) { Sweep(pose, pose, {}); }
  // Lets it travel during the coming step, with its surface moving as `surfaceMotion` says.
  void Sweep(const Pose& start, const Pose& end, const Motion& surfaceMotion);

  // Appends the triangles near a sphere that is given in local space. Other shapes than meshes have none.
  void CollectTriangles(const Vector& centre, double radius, std::vector<Triangle>& triangles) const;
  bool IsMesh() const { return std::holds_alternative<MeshShape>(shape); }
  // In world space, for any shape. Looks no further than `reach` on a mesh.
  std::optional<Nearest> NearestTo(const Vector& probe, double reach) const;
  bool Moving() const { return from != to; }

  Collider& owner;
  const int id;  // Results are ordered by it, so that a replay does not depend on the broad phase.
  RigidBody* body = nullptr;
  Shape shape;
  Surface surface;
  bool isTrigger = false;
  Pose from, to;  // At the start and the end of the current step.
  Motion motion;

 private:
  friend class Space;
  struct Native;

  Space& space;
  std::unique_ptr<Native> native;
};

struct SolidHit {
  Solid* solid = nullptr;
  Vector point{0};
  Vector normal{0};
  double distance = 0;
};

class Space {
 public:
  Space();
  ~Space();

  // The solids whose bounds, over the current step, reach the cube round `centre`.
  void CollectNear(const Vector& centre, double reach, std::vector<Solid*>& found) const;
  void CollectNear(const Solid& solid, std::vector<Solid*>& found) const;

  // The deepest point where `solid` meets `other`, with the normal towards `solid`.
  std::optional<SolidHit> Overlap(const Solid& solid, Solid& other) const;

  // Both give each solid once, nearest first. A ray passes the solid that it starts in; a box hits it at distance 0.
  std::vector<SolidHit> CastRay(const Vector& origin, const Vector& travel) const;
  std::vector<SolidHit> CastBox(const Pose& start, const Vector& halfExtents, const Vector& travel) const;

 private:
  friend class Solid;
  struct Native;

  std::unique_ptr<Native> native;
};

}  // namespace pg::physics
