#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace pg {

class Light;

// Keeps its object `distance` above another one, in every physics step unless a flag asks for every frame.
class DistanceToObject : public Component {
 public:
  Ref<Object> parent;
  float distance = 0;  // Taken from the object's local height at the start, unless `zeroDistance`.
  bool zeroDistance = false;
  bool directConnect = false;        // After each frame's updates.
  bool marketingHatConnect = false;  // Among them.

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void Follow();
};

// Joins a camera after its first frame.
class MakeChild : public Component {
 public:
  Ref<Object> cam;
  bool childOfMainCam = false;

 private:
  void OnStart() override { StartRoutine(Join()); }

  Routine Join();
};

class CamToPlayer : public Component {
 public:
  Ref<Object> player;
  float height = 5.22f;

 private:
  void OnUpdate() override;
};

// Turns about the vertical.
class Rotate : public Component {
  void OnStart() override { angle = Owner().Euler(); }
  void OnUpdate() override;

  Vec3 angle{0};
};

class Movement : public Component {
 public:
  Vec3 movementVector{0};  // Per second.

 private:
  void OnUpdate() override { Owner().SetPosition(Owner().Position() + movementVector * DeltaTime()); }
};

// Draws a new intensity every frame, from a generator of its own: a lamp must not change what the rules draw.
class LightFlicker : public Component {
 public:
  Ref<Light> light;
  float minIntensity = 2;
  float maxIntensity = 3;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Random flicker;
};

// Markers for scene content; they do nothing.
class Turn : public Component {};
class EnvSpectatorAnimation : public Component {};

}  // namespace pg
