#include "engine/camera/virtual_camera.h"

namespace pg {

Quat LevelTurn(Quat from, Quat to, float t) {
  Vec3 angles = ToEuler(from);
  const Vec3 goal = ToEuler(to);
  for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * t;
  return FromEuler(angles);
}

CameraPose VirtualCamera::Advance(float /*dt*/) {
  // As drawn, so that a camera on a vehicle glides with it between physics steps.
  const Mat4 pose = Owner().DrawMatrix();
  return {pose[3], LookRotation(pose[2], pose[1]), fieldOfView, focus};
}

CameraPose OrbitRig::Advance(float dt) {
  if (target) {
    const Vec3 kept = tracking ? glm::exp(-dt / glm::max(Vec3(lag.x, lag.y, lag.x), 1e-4f)) : Vec3(0);
    pivot = glm::mix(target->DrawPosition(), pivot, kept);
    tracking = true;
  }
  const Vec3 position = pivot + FromEuler(0, heading, 0) * Vec3(0, height, -distance);
  const Quat rotation = FromEuler(pitch, heading, 0);
  // The pivot lies a little off the view, which looks along the heading; its subject is where it passes the pivot.
  return {position, rotation, fieldOfView, std::max(glm::dot(pivot - position, rotation * kForward), 0.f)};
}

}  // namespace pg
