/*
 * Passes the trigger contacts of a ball's solid collider on to the obstacle, and holds a ball
 * still for obstacles that carry it. A hold runs from Take through repeated Keep or KeepAt calls
 * to Release; with no ball left, the later calls do nothing.
 */
#include "game/play/obstacles/ball_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/player.h"

namespace pg {

Player* BallOf(const Collider& collider) { return collider.isTrigger ? nullptr : collider.Get<Player>(); }

void RecordRaceEvent(const Player& ball, PlayerRecorderEvents event) {
  if (auto* recorder = ball.Get<PlayerRecorderRoyale>()) recorder->SaveEvent(event);
}

void BallZone::OnTriggerEnter(Collider& other) {
  if (Player* ball = BallOf(other)) OnBallEnter(*ball);
}

void BallZone::OnTriggerExit(Collider& other) {
  if (Player* ball = BallOf(other)) OnBallExit(*ball);
}

void BallHold::Take(Player& ball) {
  // Set first, because Keep works on the held ball.
  held = ball;
  ball.Body().isKinematic = true;
  Keep();
}

void BallHold::Keep() const {
  if (!held) return;
  held->cantSlowDown = true;
  held->Body().Stop();
}

void BallHold::KeepAt(Vec3 position) const {
  Keep();
  if (held) held->Owner().SetPosition(position);
}

void BallHold::Release(Vec3 velocity) {
  // Emptied at once, so that a later Keep cannot stop the released ball and a second Release has
  // no effect.
  Player* ball = std::exchange(held, nullptr);
  if (!ball) return;
  ball->cantSlowDown = false;
  ball->Body().isKinematic = false;
  ball->Body().velocity = velocity;
}

Player* BallHold::Ball() const { return held; }

}  // namespace pg
