/*
 * Takes a ball on entry, carries it and throws it: the cannon after a delay, the catapult when its
 * parent's swing is complete. The active flag stays set until a moment after the release, so the
 * departing ball is not caught again.
 */
#include "game/play/obstacles/launchers.h"

#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/play/player.h"

namespace pg {
namespace {

// The ball of a paused match has its motion put aside, and a launch would be lost.
bool IsPaused(const BallHold& hold) { return hold.Ball() && hold.Ball()->IsPaused(); }

}  // namespace

void ObstacleCanone::OnBallEnter(Player& ball) {
  if (active) return;
  LogInfo("Boost!");
  active = true;
  currentPlayer.Take(ball);
  acted.Raise();
  StartRoutine(Shot());
}

Routine ObstacleCanone::Shot() {
  co_await Wait(timeDelay);
  co_await WaitUntil([this] { return !IsPaused(currentPlayer); });
  // If the ball was destroyed meanwhile, only this event is left out; the steps below still run
  // and reopen the cannon.
  if (currentPlayer.Ball()) fired.Raise();
  currentPlayer.Release(Owner().Forward() * speed * kSpeedFactor);
  CallAfter("ResetCanone", 0.4f, [this] { ResetCanone(); });
}

void ObstacleCatapult::OnBallEnter(Player& ball) {
  if (active) return;
  active = true;
  load.Take(ball);
  // The one-second return of the last throw may still be running, because the catapult accepts a
  // ball as soon as that return starts.
  CancelTweens(*Owner().Parent());
  TweenRotateX(*Owner().Parent(), targetRotation, time).Eased(Ease::InBack).OnComplete(*this, [this] {
    ResetCatapult();
  });
  SetArmSolid(false);
  acted.Raise();
}

Routine ObstacleCatapult::Return() {
  co_await WaitUntil([this] { return !IsPaused(load); });
  // Puts the ball where the bucket is now, since the arm may have moved after the last
  // OnLateUpdate.
  load.KeepAt(Owner().Position());
  load.Release(throwVelocity);
  co_await Wait(0.5f);
  active = false;
  TweenRotateX(*Owner().Parent(), startingRotation, 1);
  SetArmSolid(true);
}

void ObstacleCatapult::SetArmSolid(bool solid) {
  if (auto* arm = Owner().Parent()->Get<Collider>()) arm->SetEnabled(solid);
}

}  // namespace pg
