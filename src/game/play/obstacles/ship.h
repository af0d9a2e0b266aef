#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

class DistanceToObject;
class ParticleSystem;
class RigidBody;

// A ship that carries the ball along its local -X axis, steered by tilting the phone, until it hits something. It must
// come from a template, which gives the fresh ship after a crash.
class ObstacleDriving : public Component {
 public:
  static constexpr float kLaunchFactor = 3;

  float speed = 1;  // Of the ball at a crash.
  float sinkingTime = 3;
  Ref<Object> cam;
  Ref<ParticleSystem> destructionParticle;
  Event<> sailed;
  Event<> wrecked;

  Ref<Object> driverSeat;
  Ref<Object> player;
  Ref<Object> previousLookat;

  void StartDriving();
  void PlayerInSeat();
  void Crash();
  void Sink() { StartRoutine(Sinking()); }

  bool IsDriving() const { return driving; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Park();
  void Freeze();
  Routine Sinking();
  bool UnderWay() const;
  RigidBody& Hull() const;
  DistanceToObject* HeightFollower() const;

  BallHold rider;
  bool driving = false;
  bool sinking = false;
  bool soundEffects = true;
  Vec3 startingPosition{0};
  Quat startingRotation = kNoRotation;
};

// A trigger on a child of the ship. The ball rides at its position and leaves along its forward direction.
class ObstacleDrivingSeat : public Component {
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<ObstacleDriving> ship;
};

}  // namespace pg
