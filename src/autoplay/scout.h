#pragma once

#include <array>
#include <optional>

#include "autoplay/range.h"
#include "autoplay/way_map.h"
#include "engine/core/random.h"

namespace pg::autoplay {

struct Trial {
  Stroke stroke;
  Outcome outcome;
  float cost = 0;  // About how far there still is to go; lower is better.
};

// A bell curve round 0 with a standard deviation of 1.
float Scatter(Random& random);

// Tries out strokes on a practice copy of a hole.
class Scout {
 public:
  Scout(const Course& course, int hole);

  // Guesses, then refines the best guesses. Returns every trial, best first. The first `recalled` guesses are the
  // strokes that worked best from near there before.
  std::vector<Trial> Explore(const Lie& lie, int trials, int recalled, Random& random);
  Trial Try(const Lie& lie, const Stroke& stroke);

  // Whether the trial comes out much the same when it is played a hair differently, and the ball can rest there.
  bool IsSafe(const Lie& lie, const Trial& trial);
  // Nothing, be it moving or fixed, pushes a ball away from there.
  bool CanRestAt(const Lie& lie);

  // The first frame from `earliest` on at which the stroke can be played.
  Stroke Scheduled(Stroke stroke, int earliest) const;
  // What a player who knows the hole would try first: along the floor towards the cup, as far as it is in sight, and as
  // hard as that distance asks on the flat.
  Stroke Plain(const Lie& lie) const;

  const WayMap& Ways() const { return *ways; }

 private:
  std::vector<Stroke> Recall(const Lie& lie, int most) const;
  Stroke Guess(const Lie& lie, bool plain, Random& random) const;
  float CostOf(const Outcome& outcome) const;

  Range range;
  std::optional<WayMap> ways;
  std::vector<Vec3> landmarks;  // The obstacles, in the world.
  std::vector<Vec3> fires;
  std::vector<std::pair<Lie, Trial>> memories;
};

// The fewest safe strokes that it finds from `lie` into the cup, if it finds at most `mostStrokes`. The time that it
// takes grows with `effort`, from 1.
std::optional<Strokes> PlanHole(Scout& scout, const Lie& lie, int mostStrokes, int effort, Random& random);

struct EndlessStroke {
  Vec3 from{0};
  Stroke stroke;
  Vec3 stillMovingAt{0};
};

// Swings that a newcomer plays: round an aimed stroke, up to `kSpreadDegrees` to either side and from `kSpreadSpeeds`
// of its speed, five of each.
inline constexpr float kSpreadDegrees = 10;
inline constexpr std::array<float, 2> kSpreadSpeeds{0.6f, 1.5f};
// More than one in twenty of the spread leaving a hole, and a newcomer will meet it.
inline constexpr float kMostLeavingTheCourse = 0.05f;

struct Aim {
  Lie lie;
  Stroke stroke;
};

struct SpreadStroke {
  Vec3 from{0};
  Stroke stroke;
  Outcome::Kind kind = Outcome::Kind::rested;
};

// Where a newcomer aims on a hole: from the tee as it faces, then from where the par run rests, if it is given, along
// the plain stroke.
std::vector<Aim> OrdinaryAims(Scout& scout, const Course& course, int hole, const std::vector<Lie>& parPlaces);
// Plays the spread round each aim, and gives every stroke with how it ended.
std::vector<SpreadStroke> PlaySpread(Scout& scout, const std::vector<Aim>& aims);

// Plays that many random strokes, each from where an earlier one came to rest, and returns those that did not end.
std::vector<EndlessStroke> FindEndlessStrokes(Scout& scout, int strokes);

}  // namespace pg::autoplay
