#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

class MeshRenderer;
class RigidBody;

// Lets the ball sink for a moment, then puts it back.
class ObstacleWaterSink : public BallZone {
 public:
  Template splash;
  Vec3 splashRotation{0};

  void SinkPlayer(Player& ball);

 private:
  void OnBallEnter(Player& ball) override;

  Routine ResetCollision(Ref<Player> ball);

  std::vector<Ref<Player>> players;
};

// Sand and deep snow.
class obstacleAddingDrag : public BallZone {
 public:
  float dragAmount = 0;

 private:
  void OnBallEnter(Player& ball) override;
  void OnBallExit(Player& ball) override;
  void OnPhysicsStep() override;

  Ref<RigidBody> r;
};

// Destroys the ball, and after a pause brings it back where the stroke was played.
class obstacleKillPlayer : public BallZone {
 public:
  Template destructionParticles;

 private:
  void OnBallEnter(Player& ball) override;
  void OnLateUpdate() override { currentBall.Keep(); }

  Routine Kill(Ref<Player> ball);

  BallHold currentBall;
  bool active = false;
};

}  // namespace pg
