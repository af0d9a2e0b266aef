/*
 * Samples a hole's floor on a grid, links each place to those a ball can get to from it, and
 * measures the shortest way to the cup from all of them. The constructor's order matters: Survey
 * fills the places, the Link methods join them, and MeasureFrom then searches backwards from the
 * cup, which is why a link is stored at its destination. Later queries start from the place
 * nearest to the position asked about.
 */
#include "autoplay/way_map.h"

#include <queue>

#include "engine/core/data_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/layers.h"
#include "scenes/play/ball.h"

namespace pg::autoplay {
namespace {

constexpr float kCell = 0.1f;
constexpr float kStepUp = 0.12f;  // The most that the floor rises from one cell to the next.
constexpr int kLongestJump = 30;  // Cells.
constexpr float kJumpUp = 0.25f;
constexpr float kFlightCost = 2;  // A gap is worth a detour of its own length.
// Added to the straight distance of a place that no way reaches, so such places rank behind the
// linked ones but still by their nearness to the cup.
constexpr float kNoWay = 100;
constexpr QueryFilter kLanes{.layers = 1u << kLaneLayer | 1u << kRailLayer};

// Only steep surfaces count as rails. A ramp hit by the level ray has a normal that points mostly
// up, and does not block.
bool RailBetween(Vec3 from, Vec3 to) {
  const Vec3 level = (to - from) * Vec3(1, 0, 1);
  const auto hit = Service<Physics>().Raycast(from, level, glm::length(level), kLanes);
  return hit && std::abs(hit->normal.y) < 0.5f;
}

}  // namespace

WayMap::WayMap(const Object& hole, const Hole& described) : cup(hole.ToWorld(described.cup + kUp * kBallRadius)) {
  Survey(*hole.FindChild("Floor"));
  for (const auto& [cell, from] : cells) {
    for (Cell step : {Cell{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}})
      LinkOnwards(from, cell, step);
  }
  LinkObstacles(hole, described);
  MeasureFrom(NearestTo(cup));
}

void WayMap::Survey(const Object& floor) {
  const Mesh& mesh = *floor.Get<MeshRenderer>()->mesh;
  const Vec3 low = floor.ToWorld(mesh.boundsMin), high = floor.ToWorld(mesh.boundsMax);
  for (auto x = static_cast<int>(std::floor(low.x / kCell)); x * kCell < high.x; ++x) {
    for (auto z = static_cast<int>(std::floor(low.z / kCell)); z * kCell < high.z; ++z) {
      // Off the round numbers on which rails and seams lie.
      Vec3 eye((x + 0.43f) * kCell, high.y + 0.02f, (z + 0.43f) * kCell);
      // Each hit moves the eye just below it, so the next ray finds what lies underneath. Where
      // two lanes cross, one cell thus gets two places, the higher one first.
      while (const auto hit = Service<Physics>().Raycast(eye, -kUp, eye.y - low.y + 0.01f, kLanes)) {
        eye.y = hit->point.y - 0.005f;
        // The eye has already moved, so the search goes on below a hit on something other than the
        // floor.
        if (&hit->collider->Owner() != &floor) continue;
        cells.emplace(Cell{x, z}, static_cast<int>(places.size()));
        places.push_back({hit->point + kUp * kBallRadius, kNoWay + glm::distance(hit->point, cup)});
      }
    }
  }
}

// To the next floor in one direction, be it in the next cell or beyond a gap.
void WayMap::LinkOnwards(int from, Cell cell, Cell step) {
  const Vec3 start = places[from].position;
  if (RailBetween(start, start + Vec3(step.first, 0, step.second) * kCell)) return;
  for (int gone = 1; gone <= kLongestJump; ++gone) {
    const auto [first, last] = cells.equal_range({cell.first + gone * step.first, cell.second + gone * step.second});
    for (auto found = first; found != last; ++found) {
      Place& to = places[found->second];
      // Floor that is too high is passed over and the search goes on, while a drop of any depth is
      // accepted. Straight ahead on level floor, the next cell costs 0.1, and one beyond a single
      // missing cell costs 0.2 * 2 = 0.4.
      if (to.position.y - start.y > (gone == 1 ? kStepUp : kJumpUp)) continue;
      to.reachedFrom.emplace_back(from, glm::distance(start, to.position) * (gone == 1 ? 1 : kFlightCost));
      return;
    }
  }
}

void WayMap::LinkObstacles(const Object& hole, const Hole& described) {
  for (const ObstacleEntry& obstacle : described.obstacles) {
    const int from = NearestTo(hole.ToWorld(obstacle.spot.at));
    // The cost is the same however far away the target is.
    if (obstacle.target) places[NearestTo(hole.ToWorld(*obstacle.target))].reachedFrom.emplace_back(from, 0.3f);
    if (obstacle.type == "ship") {
      const float length = ReadVec2(obstacle.settings["size"], {0, 4}).y;
      // With the fallback length of 4, the landing is 4.5 ahead of the ship's spot.
      const Vec3 landing = obstacle.spot.at + FromEuler(0, obstacle.spot.heading, 0) * kForward * (length + 0.5f);
      places[NearestTo(hole.ToWorld(landing))].reachedFrom.emplace_back(from, 1);
    }
    if (obstacle.type != "bouncePad") continue;
    for (Place& to : places) {
      const float distance = glm::distance(to.position, places[from].position);
      if (distance < 2.5f) to.reachedFrom.emplace_back(from, distance * kFlightCost);
    }
  }
}

void WayMap::MeasureFrom(int goal) {
  using Reached = std::pair<float, int>;
  std::priority_queue<Reached, std::vector<Reached>, std::greater<>> open;
  open.emplace(places[goal].distance = 0, goal);
  while (!open.empty()) {
    const auto [distance, to] = open.top();
    open.pop();
    // A place is queued again whenever a shorter way to it turns up; this skips the older, longer
    // entries.
    if (distance > places[to].distance) continue;
    for (const auto& [from, cost] : places[to].reachedFrom) {
      if (distance + cost >= places[from].distance) continue;
      places[from].next = to;
      open.emplace(places[from].distance = distance + cost, from);
    }
  }
}

int WayMap::NearestTo(Vec3 position) const {
  const auto away = [&](const Place& place) { return glm::dot(place.position - position, place.position - position); };
  return static_cast<int>(std::ranges::min_element(places, {}, away) - places.begin());
}

float WayMap::DistanceToCup(Vec3 position) const {
  const float straight = glm::distance(position, cup);
  const float along = places[NearestTo(position)].distance;
  // Within three cells of the cup the grid is too coarse to rank positions, so the straight line
  // serves.
  return along < 3 * kCell ? straight : along;
}

std::vector<Vec3> WayMap::WayFrom(Vec3 position) const {
  std::vector<Vec3> way;
  // The nearest place itself is left out. The place at the cup has no next, which ends the loop;
  // an unlinked place yields the cup alone.
  for (int at = places[NearestTo(position)].next; at >= 0; at = places[at].next) way.push_back(places[at].position);
  way.push_back(cup);
  return way;
}

std::vector<Vec3> WayMap::Places() const {
  std::vector<Vec3> positions;
  for (const Place& place : places) {
    // The floor runs on under the rails; a place there lacks some of its eight neighbours.
    const auto beside = [&](const auto& link) {
      // The limit of 0.15 takes in diagonal neighbours, at about 0.141 on level floor, but not a
      // jump over a cell, at 0.2.
      return glm::distance(places[link.first].position, place.position) < 1.5f * kCell;
    };
    if (std::ranges::count_if(place.reachedFrom, beside) >= 8) positions.push_back(place.position);
  }
  return positions;
}

}  // namespace pg::autoplay
