/*
 * Small components that place, turn or light scene objects, each frame or in each physics step.
 * `DistanceToObject` picks one of three moments for its move from its two flags, and
 * `marketingHatConnect` wins when both are set.
 */
#include "game/play/view_components.h"

#include <functional>

#include "engine/camera/camera.h"
#include "engine/render/lighting.h"

namespace pg {

void DistanceToObject::OnStart() {
  // Read before the first `Follow`, which may overwrite the position.
  distance = zeroDistance ? 0 : Owner().LocalPosition().y;
  Follow();
}

void DistanceToObject::OnPhysicsStep() {
  if (directConnect || marketingHatConnect || !parent) return;
  Owner().SetSteppedPose(parent->Position() + kUp * distance, Owner().Rotation());
}

void DistanceToObject::OnUpdate() {
  if (marketingHatConnect) Follow();
}

void DistanceToObject::OnLateUpdate() {
  if (directConnect && !marketingHatConnect) Follow();
}

void DistanceToObject::Follow() {
  if (parent) Owner().SetPosition(parent->DrawPosition() + kUp * distance);
}

Routine MakeChild::Join() {
  co_await EndOfFrame();
  const Camera* main = Camera::Main();
  // Without a main camera, `cam` becomes the parent even if the main one was asked for.
  Owner().SetParent(childOfMainCam && main ? &main->Owner() : cam.Get());
}

void CamToPlayer::OnUpdate() {
  if (player) Owner().SetPosition(player->Position() + kUp * height);
}

void Rotate::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  // The wrap keeps the angle below a full turn: 359.5 plus 1.5 gives 1.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * DeltaTime(), 360.f);
  Owner().SetEuler(angle);
}

// Seeded by where the lamp stands, so that two lamps flicker apart and a picture comes out the same every time.
void LightFlicker::OnStart() {
  const Vec3 at = Owner().Position();
  flicker = Random(std::hash<float>()(glm::dot(at, Vec3(1, 3, 7))));
}

void LightFlicker::OnUpdate() {
  if (light) light->intensity = flicker.Float(minIntensity, maxIntensity);
}

}  // namespace pg
