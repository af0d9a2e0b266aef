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

// The share of a blend in which the view turns to the subject of the camera that it blends to.
constexpr float kTurnToSubject = 0.2f;

// By Euler angles, so that the horizon stays level on the way. Towards a camera with a subject the view turns to that
// subject early and keeps it in sight on the way, which may lead far from both cameras' views, as from one hole to
// the next.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
  const Vec3 position = glm::mix(from.position, to.position, t);
  Quat towards = to.rotation;
  float turn = t;
  if (to.focus > 0) {
    const Vec3 sight = to.position + to.rotation * kForward * to.focus - position;
    if (glm::length(sight) > 1e-3f) towards = LookRotation(sight);
    turn = glm::smoothstep(0.f, kTurnToSubject, t);
  }
  return {position, LevelTurn(from.rotation, towards, turn), Lerp(from.fieldOfView, to.fieldOfView, t),
          Lerp(from.focus, to.focus, t)};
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
