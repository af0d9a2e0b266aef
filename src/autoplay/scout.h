#pragma once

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

// Plays that many random strokes, each from where an earlier one came to rest, and returns those that did not end.
std::vector<EndlessStroke> FindEndlessStrokes(Scout& scout, int strokes);

}  // namespace pg::autoplay
