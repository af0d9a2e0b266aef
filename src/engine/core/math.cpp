/*
 * Converts between Euler angles, quaternions and matrices, and holds the rounding and smoothing
 * helpers. `ToEuler` reads its angles off the turned axes, which are the matrix columns, and so
 * depends on the order of turns in `FromEuler`.
 */
#include "engine/core/math.h"

namespace pg {
namespace {

float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // A rounding error just below zero would otherwise read as 360.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The horizontal length of the turned Z axis, near 0 when that points straight up or down.
  const float level = std::hypot(axes[2].x, axes[2].z);
  // As `level` is not negative, the pitch is within -90..90 before it is wrapped; -30 reads as
  // 330.
  const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn; it is given to the yaw.
  if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)), PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `z`. For a steep `z` the substitute is forward times -z.y, so
  // that looking straight up or straight down both give X as the right axis.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float RoundTo(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // With 0 decimals, 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * dt;
  // Close to exp(-x): x = 1 gives 1 / 2.715, about 0.368. It stays within 0..1 however long the
  // step is.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float travel = (velocity + omega * change) * dt;
  const float next = target + (change + travel) * decay;
  // A step that would pass the target ends on it, with no velocity left to carry it further.
  const bool overshoots = (target > current) == (next > target);
  velocity = overshoots ? 0 : (velocity - omega * travel) * decay;
  return overshoots ? target : next;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace pg
