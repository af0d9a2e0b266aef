#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

// Moves the ball to its receiver. The ball keeps its direction.
class obstacleTeleporter : public BallZone {
 public:
  Ref<Object> recieverObj;
  bool killSpeed = false;
  bool SetCamRotation = false;
  float camRotation = 0;

 private:
  void OnBallEnter(Player& ball) override;
};

// Turns the orbit camera to a heading.
class ObstacleSetCamera : public BallZone {
 public:
  float camRotation = 0;

 private:
  void OnBallEnter(Player& ball) override;
};

}  // namespace pg
