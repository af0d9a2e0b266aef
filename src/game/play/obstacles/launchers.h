#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

// Holds the ball at its own position, then fires it along its forward direction. `acted` is the loading.
class ObstacleCanone : public BallZone {
 public:
  static constexpr float kSpeedFactor = 0.1f;

  float speed = 0;
  float timeDelay = 0;
  Event<> fired;

  void ResetCanone() { active = false; }

 private:
  void OnBallEnter(Player& ball) override;
  void OnLateUpdate() override { currentPlayer.KeepAt(Owner().Position()); }

  Routine Shot();

  BallHold currentPlayer;
  bool active = false;
};

// The bucket of an arm, which is its parent and swings about X.
//
// The bucket carries the ball and lets go with `throwVelocity`. Left to contacts, the throw would depend on where in
// the swing's steep last moment a frame happened to fall.
class ObstacleCatapult : public BallZone {
 public:
  float targetRotation = 0;  // Degrees.
  float time = 0;
  Vec3 throwVelocity{0};  // World space.

  void ResetCatapult() { StartRoutine(Return()); }

 private:
  void OnBallEnter(Player& ball) override;
  void OnLateUpdate() override { load.KeepAt(Owner().Position()); }

  Routine Return();
  void SetArmSolid(bool solid);

  BallHold load;
  float startingRotation = 0;
  bool active = false;
};

}  // namespace pg
