#pragma once

#include <memory>

#include "autoplay/stroke.h"
#include "engine/core/world.h"
#include "game/play/ghosts/ghost_file.h"
#include "scenes/course/course.h"

// The computer at play: it tries strokes on a hole, finds ways to the cup and records them.
namespace pg::autoplay {

// All that a stroke leaves behind for the next one.
struct Lie {
  Vec3 position{0};         // In the world.
  float flames = 0;         // Seconds that the ball still burns.
  std::vector<bool> burnt;  // For each crate and barrel, in the order of the course file. Empty: none is gone.

  bool AnyBurnt() const { return std::ranges::count(burnt, true) > 0; }
};

struct Outcome {
  enum class Kind { rested, putBack, holed, endless };

  Kind kind = Kind::endless;
  Lie lie;
  int frames = 0;
  float nearMiss = 0;  // Small when the ball passed the cup closely and slowly.
  bool sailed = false;

  bool Holed() const { return kind == Kind::holed; }
};

// What a ghost file holds of one hole.
struct Recording {
  GhostTrack track;
  std::vector<int> eventTypes;
  std::vector<float> eventTimes;
};

// Where a run is played: a hole of a course and, in a race, a start slot.
struct Start {
  int hole = 0;
  int slot = -1;

  bool operator==(const Start&) const = default;
};

// One hole in a world of its own, built and played by the game's own code, but with no match, screens or cameras. It is
// the current world only within its own calls.
class Range {
 public:
  // A stroke that has not ended after this long never will.
  static constexpr int kLongestStroke = 30 * kFramesPerSecond;

  Range(const Course& course, Start start);
  ~Range();

  const Hole& Described() const { return course.holes.front(); }
  // Frames after which all that moves is where it was.
  int RhythmFrames() const { return rhythmFrames; }
  int Frame() const { return frame; }
  Lie PresentLie();

  // Puts a fresh ball down, and the crates as they were.
  void SetUp(const Lie& lie);
  // Waits for the stroke's frame or, if that has passed, for its next turn in the rhythm; plays it to its end.
  Outcome Play(const Stroke& stroke);
  void Idle(int frames);

  // The path of the first ball since the range was made, ended as a match would end it.
  Recording FinishRecording();

  // Runs `look` with this world current.
  void Inspect(const std::function<void(const Object& hole)>& look);

 private:
  class Caddie;
  struct Burnable {
    const ObstacleEntry* entry = nullptr;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Ref<Object> object;
  };

  void BuildScene();
  void Rebuild(Burnable& burnable);
  void SpawnBall();
  void Step();
  void WaitForFires();

  Course course;  // With only this hole.
  Start start;
  std::unique_ptr<World> world;
  Ref<Object> hole;
  Ref<Caddie> caddie;
  std::vector<Burnable> burnables;
  int rhythmFrames = 0;
  int frame = 0;
};

}  // namespace pg::autoplay
