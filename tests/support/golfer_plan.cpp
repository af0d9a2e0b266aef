#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/play/game_manager.h"
#include "game/play/layers.h"
#include "game/play/player.h"
#include "game/play/trigger_finished.h"
#include "support/golfer.h"

namespace pg {
namespace {

constexpr float kCell = 0.08f;
constexpr float kBallHeight = 0.04f;
constexpr float kClearance = 0.055f;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

// Where a ball at `from` lies after rolling a short `step`, if there is floor and nothing in the way.
std::optional<Vec3> Roll(Vec3 from, Vec3 step, QueryFilter filter) {
  Physics& physics = Service<Physics>();
  const Vec3 heading = glm::normalize(step), side = glm::cross(kUp, heading);
  for (float offset : {-0.036f, 0.f, 0.036f}) {
    const auto hit =
        physics.Raycast(from + side * offset, heading, glm::length(step) + kClearance - std::abs(offset), filter);
    if (hit && hit->normal.y < 0.6f && hit->collider->Owner().tag != "Player") return std::nullopt;
  }
  const auto floor = physics.Raycast(from + step + kUp * kBallHeight, -kUp, 0.6f, {.layers = 1u << kLaneLayer});
  if (!floor) return std::nullopt;
  return floor->point + kUp * kBallHeight;
}

// A shortest way over a grid, from the cup back to the ball; empty when there is none.
std::vector<Vec3> FindWay(Vec3 ball, Vec3 cup, QueryFilter filter) {
  std::vector<std::pair<Vec3, int>> reached = {{ball, -1}};
  std::set<std::array<long, 3>> seen;
  for (size_t i = 0; i < reached.size() && i < 50000; ++i) {
    const Vec3 at = reached[i].first;
    if (glm::length(Level(cup - at)) < 2 * kCell && std::abs(cup.y - at.y) < 0.3f) {
      std::vector<Vec3> way = {{cup.x, at.y, cup.z}};
      for (int node = static_cast<int>(i); node > 0; node = reached[node].second) way.push_back(reached[node].first);
      return way;
    }
    for (Vec3 step : {kForward, kRight, -kRight, -kForward}) {
      const auto next = Roll(at, step * kCell, filter);
      if (!next) continue;
      const Vec3 cell = (*next - ball) / Vec3(kCell, 0.3f, kCell);
      if (seen.insert({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}).second)
        reached.emplace_back(*next, i);
    }
  }
  return {};
}

// The highest that a ball gets on the straight way to `to`; nothing when that way is blocked.
std::optional<float> Crest(Vec3 from, Vec3 to, QueryFilter filter) {
  float crest = std::max(from.y, to.y);
  while (glm::length(Level(to - from)) > 2 * kCell) {
    const auto next = Roll(from, glm::normalize(Level(to - from)) * kCell, filter);
    if (!next) return std::nullopt;
    from = *next;
    crest = std::max(crest, from.y);
  }
  return crest;
}

Stroke StrokeTo(Vec3 ball, Vec3 target, float crest) {
  static const Curve speedByDistance = LinearCurve({{0, 0}, {2.07f, 2}, {3.3f, 3}, {7.9f, 6}, {13.2f, 9}});
  const Vec3 way = Level(target - ball);
  const float onTheLevel = speedByDistance.Evaluate(glm::length(way) + 0.25f);
  return {glm::degrees(std::atan2(way.x, way.z)), std::sqrt(onTheLevel * onTheLevel + 45 * (crest - ball.y))};
}

}  // namespace

Stroke PlanStroke() {
  const GameManager& match = *GameManager::singleton;
  const Vec3 ball = match.ball->Owner().Position();
  const Vec3 cup = match.bahnen->Child(match.currentCourse).GetInChildren<TriggerFinished>()->Owner().Position();

  // What moves may bar the only way just now; then go by the lane alone.
  for (const QueryFilter filter : {QueryFilter{}, QueryFilter{.layers = 1u << kLaneLayer}}) {
    for (const Vec3 target : FindWay(ball, cup, filter)) {
      if (const auto crest = Crest(ball, target, filter)) return StrokeTo(ball, target, *crest);
    }
  }
  return StrokeTo(ball, cup, ball.y + 0.2f);
}

}  // namespace pg
