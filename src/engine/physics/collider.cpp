/*
 * Ties a collider to the simulation while it is enabled, and finds the nearest point on its shape.
 * The query works in an unscaled local space: the pose holds only place and turn, and the scale
 * goes into the shape.
 */
#include "engine/physics/collider.h"

#include <numeric>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/geometry.h"
#include "engine/render/mesh.h"

namespace pg {

RigidBody* Collider::AttachedBody() const { return Owner().GetInParents<RigidBody>(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const physics::Pose pose{Owner().ToWorld(center), Owner().Rotation()};
  const physics::Vector probe = pose.ToLocal(point);
  const Shape shape = physics::Scaled(LocalShape(), glm::abs(Owner().Scale()));
  if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
    // Takes the signed scale, unlike the primitives above, so a mirrored mesh stays mirrored.
    const auto nearest = physics::NearestOn(physics::ScaledTriangles(*mesh, Owner().Scale()), probe);
    // Without triangles the answer is the collider's centre.
    return pose.ToWorld(nearest ? nearest->point : physics::Vector(0));
  }
  const physics::Nearest nearest = physics::NearestOnPrimitive(shape, probe);
  return nearest.distance > 0 ? Vec3(pose.ToWorld(nearest.point)) : point;
}

// A model may be shown in a world that has no physics.
void Collider::OnEnable() {
  if (auto* simulation = FindService<Physics>()) simulation->Add(*this);
}

void Collider::OnDisable() {
  if (auto* simulation = FindService<Physics>()) simulation->Remove(*this);
}

void MeshCollider::SetMesh(const Mesh& mesh) {
  TriangleList list;
  for (const Vertex& vertex : mesh.vertices) list.positions.push_back(vertex.position);
  list.indices.resize(list.positions.size());
  // Every three vertices in a row form a triangle: six vertices give 0, 1, 2 and 3, 4, 5.
  std::iota(list.indices.begin(), list.indices.end(), 0u);
  SetMesh(std::move(list));
}

}  // namespace pg
