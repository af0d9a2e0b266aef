#pragma once

#include "engine/core/component.h"

namespace pg {

class RigidBody;

// Puts the player's skin, or an opponent's, into a ball.
class PlayerSkin : public Component {
 public:
  bool externPlayer = false;
  int externPlayerStartingPos = 0;  // The start slot, in a race.
  Ref<Object> skinParent;
  Template defaultBall;
  Ref<Object> currentBall;

 private:
  void OnStart() override;

  Routine LoadEnemySkin(std::string key);
  void Place(const Template& skin);
};

// A mount that follows a ball through a `DistanceToObject` and wears its hat. The mount turns to the way of travel; its
// first child points its Z axis at `wiggle`, which trails behind, so that the hat jiggles.
class PlayerHat : public Component {
 public:
  bool externPlayer = false;
  int externPlayerStartingPos = 0;
  bool showOff = false;  // On a display ball, which keeps its mount even without a hat.
  bool empty = false;
  bool rotationJiggle = false;
  bool Yjiggle = false;
  float hatSize = 1;
  Ref<Object> hatParent;
  Ref<Object> wiggle;
  Ref<Object> currentHat;

  void SaveCurrentRotation() { previousRot = Owner().Rotation(); }
  void ResetCurrentRotation() { Owner().SetRotation(previousRot); }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  void StartEnemyHat();
  void StartOwnHat();
  Routine LoadEnemyHat(std::string key);
  void LoadHat();
  void LookAtWiggle();
  void Bob();

  Ref<Object> ball;
  Ref<RigidBody> currentPlayerRigid;
  float hatStartingY = 0;
  Quat previousRot = kNoRotation;
};

// The point that trails a hat: it hangs on a spring at its place in the mount.
class HatWiggle : public Component {
 public:
  float stiffness = 400;
  float damping = 12;
  float reach = 0.02f;  // The furthest that it gets from its place.

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Vec3 rest{0};
  Vec3 position{0};
  Vec3 velocity{0};
};

// On a skin that does not roll, but points along its flight.
class PlayerSkinHover : public Component {
 public:
  float slerp = 0.428f;
  float maxRotation = 16;  // Degrees below level at which a steep descent holds the nose.

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<RigidBody> currentPlayerRigid;
  Quat facing = kNoRotation;
};

// On a skin that rolls like a wheel, about its X axis.
class PlayerSkinWheel : public Component {
 public:
  float speed = 2.8f;
  float slerp = 0.7f;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<RigidBody> currentPlayerRigid;
  Ref<Object> g;  // Carries the spin.
  Quat facing = kNoRotation;
};

}  // namespace pg
