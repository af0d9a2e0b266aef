/*
 * Turns and moves its object every frame from the mouse and the keys, and keeps the cursor locked
 * from its start until it is destroyed.
 */
#include "game/play/fly_camera_manager.h"

#include "engine/input/input.h"

namespace pg {

void FlyCameraManager::OnStart() { Service<Input>().lockCursor = true; }

void FlyCameraManager::OnDestroy() { Service<Input>().lockCursor = false; }

void FlyCameraManager::OnUpdate() {
  constexpr float kMouseUnitsPerPixel = 0.1f;
  const Input& input = Service<Input>();
  const float dt = DeltaTime();
  Object& self = Owner();

  const Vec2 turn = input.MouseMotion() * kMouseUnitsPerPixel * cameraSensitivity * dt;
  rotationX += turn.x;
  rotationY = std::clamp(rotationY + turn.y, -90.f, 90.f);
  // The pitch is applied first and the yaw then about the upright axis, so that looking around
  // adds no roll.
  self.SetLocalRotation(AngleAxis(rotationX, kUp) * AngleAxis(rotationY, -kRight));

  // Shift wins where Control is held as well. Climbing below ignores the factor.
  const float factor = input.KeyHeld(Key::Shift) ? fastMoveFactor : input.KeyHeld(Key::Control) ? slowMoveFactor : 1;
  const Vec2 move = input.KeyAxes() * normalMoveSpeed * factor;
  const float climb = climbSpeed * static_cast<float>(input.KeyHeld(Key::Q) - input.KeyHeld(Key::E));
  self.SetPosition(self.Position() + self.Rotation() * Vec3(move.x, climb, move.y) * dt);
}

}  // namespace pg
