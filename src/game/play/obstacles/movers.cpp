/*
 * Moves parts of the scene by the clock: cycling parts tween out and back, others turn on each
 * physics step or follow the camera's heading. CyclingPart decides when a move is due, and the
 * derived types supply the durations and the tweens. Due times come from a count of rounds, not
 * from the previous move, so late frames do not add up.
 */
#include "game/play/obstacles/movers.h"

#include "engine/animation/tween.h"
#include "engine/camera/camera.h"

namespace pg {
namespace {

// A move that is due exactly on a frame starts in that frame in every round, whichever way the sums are rounded.
constexpr double kRounding = 1e-3;

}  // namespace

void CyclingPart::OnStart() {
  pos = Owner().LocalPosition();
  // Until this is set, its 0 tells OnEnable that pos is not known yet.
  completeTime = TimeUntilReturn() + TimeFromReturn();
  timeOffset = GameTime();
}

void CyclingPart::OnEnable() {
  if (completeTime == 0) return;  // Not started yet.
  CancelTweens(Owner());
  // The part may have been switched off in the middle of a move.
  Owner().SetLocalPosition(pos);
  timeOffset = GameTime();
  roundUp = roundDown = 0;
}

void CyclingPart::OnUpdate() {
  const double t = GameTime() - timeOffset - timeStartOffset + kRounding;
  if (t <= 0) return;
  // With 1 second until the return and 3 for the whole cycle, out moves are due at 0, 3 and 6 and
  // back moves at 1, 4 and 7.
  if (t >= completeTime * roundUp) {
    ++roundUp;
    CancelTweens(Owner());
    MoveUp();
    leaving.Raise();
  } else if (t >= completeTime * roundDown + TimeUntilReturn()) {
    ++roundDown;
    CancelTweens(Owner());
    MoveDown();
  }
}

void ObstacleMove::MoveUp() {
  movingForward = true;
  TweenMoveLocalZ(Owner(), pos.z + distance, timeMovingForward).Eased(Ease::OutQuint).OnComplete(*this, [this] {
    MoveUpFalse();
  });
}

void ObstacleMove::MoveDown() {
  MoveUpFalse();  // The forward move may have been cut short.
  TweenMoveLocalZ(Owner(), pos.z, timeMovingBackward).Eased(Ease::OutQuint).OnComplete(*this, [this] {
    returned.Raise();
  });
}

void ObstacleStomp::MoveUp() { TweenMoveLocalY(Owner(), pos.y + distance, timeMovingUp).Eased(Ease::OutQuint); }

void ObstacleStomp::MoveDown() {
  TweenMoveLocalY(Owner(), pos.y, timeMovingDown).Eased(Ease::InQuint).OnComplete(*this, [this] { returned.Raise(); });
}

void ObstacleRotate::OnPhysicsStep() {
  // Normalizing makes the length of rotationDir irrelevant to the speed.
  const Quat turn = FromEuler(Normalized(rotationDir) * speed * kPhysicsStep);
  Owner().SetSteppedPose(Owner().Position(), Owner().Rotation() * turn);
}

void ObstacleFaceCamera::OnUpdate() {
  if (const Camera* cam = Camera::Main()) Owner().SetEuler({startRot.x, cam->Owner().Euler().y, startRot.z});
}

}  // namespace pg
