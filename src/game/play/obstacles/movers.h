#pragma once

#include "engine/core/component.h"

namespace pg {

// A part that goes out and back on a clock of its own, which starts with the scene, and anew when the part is
// switched off and on.
class CyclingPart : public Component {
 public:
  float distance = 0;
  float timeStartOffset = 0;
  Event<> leaving;   // The out move starts.
  Event<> returned;  // The back move is complete.

  virtual void MoveUp() = 0;
  virtual void MoveDown() = 0;

 protected:
  virtual float TimeUntilReturn() const = 0;
  virtual float TimeFromReturn() const = 0;

  Vec3 pos{0};

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

  double timeOffset = 0;
  double completeTime = 0;
  int roundUp = 0;
  int roundDown = 0;
};

// Darts along its local Z axis.
class ObstacleMove : public CyclingPart {
 public:
  float timeMovingForward = 1;
  float timeForwardWaiting = 0;
  float timeMovingBackward = 1;
  float timeBackwardWaiting = 0;
  bool movingForward = false;

  void MoveUp() override;
  void MoveDown() override;
  void MoveUpFalse() { movingForward = false; }

 private:
  float TimeUntilReturn() const override { return timeMovingForward + timeForwardWaiting; }
  float TimeFromReturn() const override { return timeMovingBackward + timeBackwardWaiting; }
};

// Rises along its local Y axis and slams down.
class ObstacleStomp : public CyclingPart {
 public:
  float timeMovingUp = 1;
  float timeUp = 0;
  float timeMovingDown = 1;
  float timeDown = 0;

  void MoveUp() override;
  void MoveDown() override;

 private:
  float TimeUntilReturn() const override { return timeMovingUp + timeUp; }
  float TimeFromReturn() const override { return timeMovingDown + timeDown; }
};

// Turns steadily about one of its own axes. Switched off and on, it starts from where it first stood.
class ObstacleRotate : public Component {
 public:
  float speed = 0;  // Degrees per second.
  Vec3 rotationDir{0, 1, 0};

 private:
  void OnCreate() override { startRotation = Owner().LocalRotation(); }
  void OnEnable() override { Owner().SetLocalRotation(startRotation); }
  void OnPhysicsStep() override;

  Quat startRotation = kNoRotation;
};

// A billboard: it takes the main camera's heading.
class ObstacleFaceCamera : public Component {
  void OnStart() override { startRot = Owner().Euler(); }
  void OnUpdate() override;

  Vec3 startRot{0};
};

}  // namespace pg
