#include "engine/camera/camera_brain.h"

#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/world.h"

namespace pg {
namespace {

VirtualCamera* Winner() {
  VirtualCamera* winner = nullptr;
  for (VirtualCamera* candidate : FindAll<VirtualCamera>()) {
    if (!winner || candidate->priority >= winner->priority) winner = candidate;
  }
  return winner;
}

// By Euler angles, so that the horizon stays level on the way.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
  Vec3 angles = ToEuler(from.rotation);
  const Vec3 goal = ToEuler(to.rotation);
  for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * t;
  return {glm::mix(from.position, to.position, t), FromEuler(angles), Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraBrain::Advance(float dt) {
  VirtualCamera* winner = Winner();
  if (!winner) return;
  const CameraPose goal = winner->Advance(dt);

  if (winner != current.Get()) {
    // A stand-in that hands over to the real camera in the same place must not make that one sluggish.
    const bool alreadyThere = glm::distance(goal.position, shown.position) < 0.02f &&
                              std::abs(glm::dot(goal.rotation, shown.rotation)) > 0.9999f;
    current = winner;
    blendFrom = shown;
    blendTime = std::exchange(cut, false) || alreadyThere ? 0 : defaultBlendTime;
    blendElapsed = 0;
  }
  blendElapsed += dt;
  shown = IsBlending() ? Blend(blendFrom, goal, glm::smoothstep(0.f, blendTime, blendElapsed)) : goal;

  Owner().SetPosition(shown.position).SetRotation(shown.rotation);
  if (Camera* camera = Get<Camera>()) camera->fieldOfView = shown.fieldOfView;
}

void CameraSystem::OnCameras() {
  for (CameraBrain* brain : FindAll<CameraBrain>()) brain->Advance(DeltaTime());
}

}  // namespace pg
