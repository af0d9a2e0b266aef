#pragma once

#include "engine/core/component.h"
#include "engine/physics/shape.h"
#include "engine/physics/surface.h"

namespace pg {

class RigidBody;
struct Mesh;

// Gives its object a solid shape or a trigger volume, which follows the object's pose and scale. One that is moved by
// a tween or a step handler pushes the ball; it needs no body for that.
//
// Contact handlers run on the components of both objects, and of the objects of their bodies. A trigger notices only
// colliders that belong to a body (a kinematic one will do), or any collider if it belongs to a body itself.
//
// The size is read when the collider is first simulated or queried; disable and enable it to apply a later change.
class Collider : public Component {
 public:
  Vec3 center{0};
  bool isTrigger = false;
  Surface surface;

  // The body on this object or the nearest above it.
  RigidBody* AttachedBody() const;

  // The point of the collider that is nearest to `point`, which is `point` itself inside a solid shape.
  Vec3 ClosestPoint(Vec3 point) const;

  virtual Shape LocalShape() const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
  Shape LocalShape() const override { return SphereShape{radius}; }

  float radius;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}
  Shape LocalShape() const override { return BoxShape{size}; }

  Vec3 size;
};

// Upright, with `center` in its middle.
class CylinderCollider : public Collider {
 public:
  explicit CylinderCollider(float radius = 0.5f, float height = 1) : radius(radius), height(height) {}
  Shape LocalShape() const override { return CylinderShape{radius, height}; }

  float radius;
  float height;
};

// A skin without an inside: as a trigger it notices only a ball that crosses its triangles.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(const Mesh& mesh) { SetMesh(mesh); }
  explicit MeshCollider(TriangleList list) { SetMesh(std::move(list)); }

  void SetMesh(const Mesh& mesh);
  void SetMesh(TriangleList list) { triangles = std::make_shared<const TriangleList>(std::move(list)); }
  Shape LocalShape() const override { return MeshShape{triangles}; }

 private:
  std::shared_ptr<const TriangleList> triangles;
};

// A solid contact, as the receiver of the handler sees it.
struct Collision {
  Collider& collider;  // The other one.
  // The other's velocity minus the receiver's, before the two acted on each other in this step. Against something that
  // stands still, adding the ball's present velocity to it gives the size of the impact.
  Vec3 relativeVelocity{0};
  Vec3 point{0};
  Vec3 normal{0};  // Towards the receiver.

  Object& Other() const { return collider.Owner(); }
};

}  // namespace pg
