/*
 * Finds the nearest surface point, the way out and the distance for spheres, boxes, cylinders and
 * triangles, with the probe given in the shape's own space. Solid shapes give a negative distance
 * inside, while triangles are thin sheets with two sides. Scale is applied to shapes and meshes
 * beforehand, so the nearest-point code knows nothing of it. The rest turns a pair of poses into
 * velocities, and an angular velocity back into a rotation.
 */
#include "engine/physics/solver/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pg::physics {
namespace {

constexpr double kTiny = 1e-12;

// A probe that lies on the point has no direction of its own, so the normal is then straight up
// instead of a division by zero.
Nearest Towards(const Vector& point, const Vector& probe, bool onFace) {
  const double distance = glm::distance(point, probe);
  return {point, distance > kTiny ? (probe - point) / distance : Vector(0, 1, 0), distance, onFace};
}

Vector NearestOnSegment(const Vector& a, const Vector& b, const Vector& probe) {
  const Vector along = b - a;
  // The clamp keeps the point between the ends. The ends must differ, or this divides by zero;
  // triangles that have an area ensure that.
  return a + along * std::clamp(glm::dot(probe - a, along) / glm::dot(along, along), 0.0, 1.0);
}

Nearest NearestOn(const SphereShape& sphere, const Vector& probe) {
  const Nearest centre = Towards(Vector(0), probe, true);
  return {centre.normal * double{sphere.radius}, centre.normal, centre.distance - sphere.radius, true};
}

Nearest NearestOn(const BoxShape& box, const Vector& probe) {
  const Vector half = Vector(box.size) * 0.5;
  // For each axis, how far the probe is past the face, negative while it is within.
  const Vector outside = glm::abs(probe) - half;
  const int sidesPassed = (outside.x > 0) + (outside.y > 0) + (outside.z > 0);
  if (sidesPassed > 1) return Towards(glm::clamp(probe, -half, half), probe, false);

  // At most one axis is outside here, so the largest value is either that one or, inside, the
  // nearest face. With half sizes of 1 and a probe at (0.2, 0.9, 0) the values are (-0.8, -0.1,
  // -1): the answer is the top face at y = 1, distance -0.1.
  const int axis = outside.x >= outside.y && outside.x >= outside.z ? 0 : outside.y >= outside.z ? 1 : 2;
  Vector normal(0);
  normal[axis] = probe[axis] < 0 ? -1 : 1;
  return {probe - normal * outside[axis], normal, outside[axis], true};
}

Nearest NearestOn(const CylinderShape& cylinder, const Vector& probe) {
  const double fromAxis = std::sqrt(probe.x * probe.x + probe.z * probe.z);
  // On the axis every sideways direction is equally near, so any will do.
  const Vector outwards = fromAxis > kTiny ? Vector(probe.x, 0, probe.z) / fromAxis : Vector(1, 0, 0);
  const Vector endwards(0, probe.y < 0 ? -1 : 1, 0);
  const double pastSide = fromAxis - cylinder.radius;
  const double pastEnd = std::abs(probe.y) - cylinder.height * 0.5;
  // Past both the side and the end, the nearest point is on the rim.
  if (pastSide > 0 && pastEnd > 0) return Towards(probe - outwards * pastSide - endwards * pastEnd, probe, false);
  if (pastSide > pastEnd) return {probe - outwards * pastSide, outwards, pastSide, true};
  return {probe - endwards * pastEnd, endwards, pastEnd, true};
}

}  // namespace

Motion Motion::Between(const Pose& from, const Pose& to, double seconds) {
  glm::dquat turn = to.rotation * glm::conjugate(from.rotation);
  // A quaternion and its negative are the same rotation. With w positive the turn is the shorter
  // one, so 350 degrees count as 10 the other way.
  if (turn.w < 0) turn = -turn;
  const Vector axis(turn.x, turn.y, turn.z);
  const double sine = glm::length(axis);
  const Vector angle = sine > kTiny ? axis * (2 * std::atan2(sine, turn.w) / sine) : Vector(0);
  return {(to.position - from.position) / seconds, angle / seconds};
}

glm::dquat Turned(const glm::dquat& rotation, const Vector& angularVelocity, double seconds) {
  const double rate = glm::length(angularVelocity);
  if (rate < kTiny) return rotation;
  // The turn is multiplied from the left, so the angular velocity is in world axes, as
  // Motion::Between gives it.
  return glm::normalize(glm::angleAxis(rate * seconds, angularVelocity / rate) * rotation);
}

Nearest NearestOn(const Triangle& triangle, const Vector& probe) {
  const Vector* corners[] = {&triangle.a, &triangle.b, &triangle.c, &triangle.a};
  Vector nearest(0);
  double nearestSquared = std::numeric_limits<double>::infinity();
  for (int edge = 0; edge < 3; ++edge) {
    const Vector &from = *corners[edge], &to = *corners[edge + 1];
    // The probe is on the inner side of this edge, which relies on the corners running
    // counter-clockwise about the normal.
    if (glm::dot(glm::cross(to - from, probe - from), triangle.normal) >= 0) continue;
    const Vector point = NearestOnSegment(from, to, probe);
    if (const double squared = glm::dot(probe - point, probe - point); squared < nearestSquared) {
      nearest = point;
      nearestSquared = squared;
    }
  }
  // Still infinite if no edge had the probe outside it; then the probe is straight above or below
  // the face.
  if (std::isfinite(nearestSquared)) return Towards(nearest, probe, false);

  const double height = glm::dot(probe - triangle.a, triangle.normal);
  // From 0.2 below the face, the normal is flipped and the distance is 0.2, not -0.2.
  return {probe - triangle.normal * height, height < 0 ? -triangle.normal : triangle.normal, std::abs(height), true};
}

std::optional<Nearest> NearestOn(const std::vector<Triangle>& triangles, const Vector& probe) {
  std::optional<Nearest> nearest;
  for (const Triangle& triangle : triangles) {
    const Nearest candidate = NearestOn(triangle, probe);
    if (!nearest || candidate.distance < nearest->distance) nearest = candidate;
  }
  return nearest;
}

Nearest NearestOnPrimitive(const Shape& shape, const Vector& probe) {
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) return NearestOn(*sphere, probe);
  if (const auto* box = std::get_if<BoxShape>(&shape)) return NearestOn(*box, probe);
  return NearestOn(std::get<CylinderShape>(shape), probe);
}

Shape Scaled(Shape shape, const glm::vec3& scale) {
  if (auto* sphere = std::get_if<SphereShape>(&shape)) sphere->radius *= std::max({scale.x, scale.y, scale.z});
  if (auto* box = std::get_if<BoxShape>(&shape)) box->size *= scale;
  if (auto* cylinder = std::get_if<CylinderShape>(&shape)) {
    *cylinder = {cylinder->radius * std::max(scale.x, scale.z), cylinder->height * scale.y};
  }
  return shape;
}

std::vector<Triangle> ScaledTriangles(const MeshShape& mesh, const Vector& scale) {
  if (!mesh.triangles) return {};
  const TriangleList& list = *mesh.triangles;
  std::vector<Triangle> triangles;
  const auto corner = [&](size_t index) { return Vector(list.positions[list.indices[index]]) * scale; };
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const Vector a = corner(i), b = corner(i + 1), c = corner(i + 2);
    // Taken after scaling, so the normal agrees with the order of the corners even when a negative
    // scale mirrors the mesh.
    const Vector across = glm::cross(b - a, c - a);
    if (glm::length(across) > kTiny) triangles.push_back({a, b, c, glm::normalize(across)});
  }
  return triangles;
}

}  // namespace pg::physics
