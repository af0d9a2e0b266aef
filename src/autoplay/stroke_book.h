#pragma once

#include <filesystem>
#include <string>

#include "autoplay/range.h"

namespace pg::autoplay {

// Stands for a player in the runs that show a hole can be played within its par.
inline constexpr char kParPlayer[] = "par";

// One player's way from a start into the cup.
struct Run {
  std::string player;
  Start start;
  Strokes strokes;
  int frames = 0;  // Until the ball drops.
};

// The runs on one course, kept in content/house/strokes. Ghosts and scores are made from these.
struct StrokeBook {
  // Empty when the course has none yet.
  static StrokeBook Load(const std::string& course);
  static std::filesystem::path PathOf(const std::string& course);

  std::vector<Run> runs;

  const Run* Find(std::string_view player, Start start) const;
  std::string Text() const;
};

// Plays the run on a fresh range. Nothing unless its last stroke, and no earlier one, drops at the stored time.
std::optional<Recording> Replay(const Course& course, const Run& run);
// Where each of its strokes is played from, the tee first.
std::vector<Lie> PlacesOf(const Course& course, const Run& run);

}  // namespace pg::autoplay
