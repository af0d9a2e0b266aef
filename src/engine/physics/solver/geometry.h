#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

// Nearest-point maths in double precision. Shapes are centred on the origin.
namespace pg::physics {

using Vector = glm::dvec3;

struct Pose {
  Vector position{0};
  glm::dquat rotation{1, 0, 0, 0};

  Vector ToWorld(const Vector& local) const { return position + rotation * local; }
  Vector ToLocal(const Vector& world) const { return glm::conjugate(rotation) * (world - position); }
  bool operator==(const Pose&) const = default;
};

// The velocity field of a moving solid.
struct Motion {
  Vector linear{0};
  Vector angular{0};  // Radians per second.

  static Motion Between(const Pose& from, const Pose& to, double seconds);
  Vector At(const Vector& offset) const { return linear + glm::cross(angular, offset); }
};

// `rotation` after turning at `angularVelocity` for `seconds`.
glm::dquat Turned(const glm::dquat& rotation, const Vector& angularVelocity, double seconds);

struct Triangle {
  Vector a, b, c;
  Vector normal;  // Unit length.
};

// The point of a surface that is nearest to a probe.
struct Nearest {
  Vector point{0};
  Vector normal{0, 1, 0};  // The way out, towards the probe.
  double distance = 0;     // Negative inside a solid shape.
  bool onFace = true;      // As opposed to an edge or a corner.
};

Nearest NearestOn(const Triangle& triangle, const Vector& probe);
std::optional<Nearest> NearestOn(const std::vector<Triangle>& triangles, const Vector& probe);
// For any shape but a mesh.
Nearest NearestOnPrimitive(const Shape& shape, const Vector& probe);

// A round shape stays round: it takes the largest of the scales across it. A mesh is returned as it is.
Shape Scaled(Shape shape, const glm::vec3& scale);
// Leaves out triangles without an area.
std::vector<Triangle> ScaledTriangles(const MeshShape& mesh, const Vector& scale);

}  // namespace pg::physics
