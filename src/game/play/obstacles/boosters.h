#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

class ObstacleMove;
class RigidBody;

// Pushes along its forward direction for as long as the ball is inside.
class ObstacleBooster : public BallZone {
 public:
  static constexpr float kSpeedPerStep = 0.05f;  // For each unit of `speed`.

  float speed = 0;
  float fixedStartingSpeed = 0;  // Given to an entering ball, unless it is 0.

 private:
  void OnStart() override { v = Owner().Forward(); }
  void OnPhysicsStep() override;
  void OnBallEnter(Player& ball) override;
  void OnBallExit(Player& ball) override;

  std::vector<Ref<RigidBody>> players;
  Vec3 v{0};
};

// Replaces the ball's speed.
class ObstacleBoosterFixedSpeed : public BallZone {
 public:
  static constexpr float kSpeedFactor = 0.1f;

  float speed = 0;
  bool fixedDirection = false;  // Sends the ball along the pad's forward direction instead of its own.

 private:
  void OnStart() override { v = Owner().Forward(); }
  void OnBallEnter(Player& ball) override;

  Vec3 v{0};
};

// A trigger that kicks the ball once, then rests for a moment.
class KickZone : public BallZone {
 public:
  void Bounce(RigidBody& player);
  // Also ends the rest that is under way.
  void ForcePassive(bool pas);

 protected:
  virtual Vec3 Kick() const = 0;

  bool passive = false;

 private:
  void OnBallEnter(Player& ball) override;
};

class ObstacleBounce : public KickZone {
 public:
  Vec3 direction{0, 1, 0};  // World space; does not turn with the object.
  float speed = 5;

 private:
  Vec3 Kick() const override { return Normalized(direction) * speed; }
};

// Rides on a moving part and passes that part's velocity on.
class ObstacleMovementBounceTrigger : public KickZone {
 public:
  Ref<RigidBody> target;
  float bounceMultiplier = 1;
  bool forwardOnly = true;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Vec3 Kick() const override;

  Ref<ObstacleMove> targetOM;
};

}  // namespace pg
