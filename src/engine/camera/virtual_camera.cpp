#include "engine/camera/virtual_camera.h"

namespace pg {

CameraPose VirtualCamera::Advance(float /*dt*/) {
  // As drawn, so that a camera on a vehicle glides with it between physics steps.
  const Mat4 pose = Owner().DrawMatrix();
  return {pose[3], LookRotation(pose[2], pose[1]), fieldOfView};
}

CameraPose OrbitRig::Advance(float dt) {
  if (target) {
    const Vec3 kept = tracking ? glm::exp(-dt / glm::max(Vec3(lag.x, lag.y, lag.x), 1e-4f)) : Vec3(0);
    pivot = glm::mix(target->DrawPosition(), pivot, kept);
    tracking = true;
  }
  return {pivot + FromEuler(0, heading, 0) * Vec3(0, height, -distance), FromEuler(pitch, heading, 0), fieldOfView};
}

}  // namespace pg
