/*
 * Changes the velocity of balls in a trigger: one zone pushes on every physics step, one sets the
 * speed on entry, and the kick zones add a velocity once and then rest. The pushing zone lists the
 * bodies inside from entry to exit, while a kick zone needs only its passive flag.
 */
#include "game/play/obstacles/boosters.h"

#include "base/log.h"
#include "engine/physics/rigid_body.h"
#include "game/play/obstacles/movers.h"
#include "game/play/player.h"

namespace pg {
namespace {

constexpr char kRestCall[] = "Rest";
constexpr float kRestSeconds = 1;

}  // namespace

void ObstacleBooster::OnPhysicsStep() {
  // At a speed of 10, each step adds 0.5 along v.
  for (RigidBody* body : players) {
    // A push would wake the ball of a paused match.
    if (body && !body->IsSleeping()) body->AddVelocity(v * speed * kSpeedPerStep);
  }
}

void ObstacleBooster::OnBallEnter(Player& ball) {
  RigidBody& body = ball.Body();
  // A body listed twice would be pushed twice per step.
  if (std::ranges::count(players, &body, &Ref<RigidBody>::Get) > 0) return;
  players.push_back(body);
  if (fixedStartingSpeed != 0) {
    LogInfo("({:.1f}, {:.1f}, {:.1f})", body.velocity.x, body.velocity.y, body.velocity.z);
    body.velocity = Normalized(body.velocity) * fixedStartingSpeed;
  }
  acted.Raise();
}

void ObstacleBooster::OnBallExit(Player& ball) {
  // Bodies destroyed inside the zone are dropped here too.
  std::erase_if(players, [&](RigidBody* body) { return !body || body == &ball.Body(); });
}

void ObstacleBoosterFixedSpeed::OnBallEnter(Player& ball) {
  LogInfo("Boost!");
  RigidBody& body = ball.Body();
  // The old speed has no influence: with a speed of 30 the ball leaves at 3, whether it came at 1
  // or 8.
  body.velocity = (fixedDirection ? v : Normalized(body.velocity)) * speed * kSpeedFactor;
  acted.Raise();
}

void KickZone::Bounce(RigidBody& player) {
  passive = true;
  player.AddVelocity(Kick());
  LogInfo("BOUNCE!");
  CallAfter(kRestCall, kRestSeconds, [this] { passive = false; });
  acted.Raise();
}

void KickZone::ForcePassive(bool pas) {
  // A pending rest call would otherwise clear the flag within a second and undo
  // ForcePassive(true).
  CancelCall(kRestCall);
  passive = pas;
}

void KickZone::OnBallEnter(Player& ball) {
  // Bounce itself tests neither condition, so a direct call kicks even a resting zone.
  if (!passive && !ball.Body().IsSleeping()) Bounce(ball.Body());
}

void ObstacleMovementBounceTrigger::OnStart() {
  if (forwardOnly) targetOM = target->Get<ObstacleMove>();
}

void ObstacleMovementBounceTrigger::OnUpdate() {
  if (targetOM && forwardOnly) passive = !targetOM->movingForward;
}

Vec3 ObstacleMovementBounceTrigger::Kick() const { return target->velocity * bounceMultiplier; }

}  // namespace pg
