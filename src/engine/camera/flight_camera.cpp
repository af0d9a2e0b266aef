#include "engine/camera/flight_camera.h"

namespace pg {
namespace {

Vec3 Subject(const CameraPose& pose) { return pose.position + pose.rotation * kForward * pose.focus; }

// The share of the time in which the view turns from the start's view to the subject.
constexpr float kTurnAway = 0.25f;
// Between these shares of the way the view looks round from the subject of `over` to the goal's subject; then it
// settles into the goal's view.
constexpr float kLookRound = 0.3f;
constexpr float kSettle = 0.75f;
// The share of the time in which it reaches the goal; the view then settles into the goal's.
constexpr float kArrival = 0.85f;
// Height gained for each unit of the way to the subject.
constexpr float kClimb = 0.6f;
// How far behind the goal the flight comes down, for each unit of height: it sees the goal's subject ahead.
constexpr float kBackOff = 0.4f;

}  // namespace

CameraPose FlightCamera::Advance(float dt) {
  const CameraPose goal = to ? to->Advance(dt) : over;
  elapsed += dt;
  const float s = glm::smoothstep(0.f, seconds, elapsed);
  const float along = glm::smoothstep(0.f, kArrival * seconds, elapsed);
  // A cubic curve that leaves straight upwards and comes steeply down from behind the goal, so that it clears whatever
  // stands round either end. It climbs so high that the subject, however far, is seen from above.
  const Vec3 away = Subject(over) - from.position;
  const float cruise = std::max(over.position.y, Subject(over).y + kClimb * glm::length(Vec2(away.x, away.z)));
  const Vec3 rise{from.position.x, std::max(cruise, from.position.y), from.position.z};
  const Vec3 back = goal.rotation * -kForward * Vec3(1, 0, 1);
  const float drop = std::max(cruise - goal.position.y, 0.f);
  const Vec3 behind = glm::length(back) > 1e-3f ? glm::normalize(back) * drop * kBackOff : Vec3(0);
  const Vec3 fall = goal.position + kUp * drop + behind;
  const float r = 1 - along;
  const Vec3 position = r * r * r * from.position + 3 * r * r * along * rise + 3 * r * along * along * fall +
                        along * along * along * goal.position;

  const Vec3 subject = glm::mix(Subject(over), Subject(goal), glm::smoothstep(kLookRound, kSettle, s));
  Quat rotation = glm::length(subject - position) > 1e-3f ? LookRotation(subject - position) : goal.rotation;
  rotation = LevelTurn(from.rotation, rotation, glm::smoothstep(0.f, kTurnAway * seconds, elapsed));
  rotation = LevelTurn(rotation, goal.rotation, glm::smoothstep(kSettle, 1.f, s));
  return {position, rotation, Lerp(from.fieldOfView, goal.fieldOfView, s), Lerp(from.focus, goal.focus, s)};
}

}  // namespace pg
