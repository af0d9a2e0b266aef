#pragma once

#include <cstdint>

#include "base/clock.h"
#include "engine/core/service.h"

namespace pg {

inline constexpr float kPhysicsStep = 0.02f;  // Seconds.

// The frame clock, in seconds. Only `scale` is for the game to write.
struct Time {
  float scale = 1;

  float delta = 0;  // Scaled; `kPhysicsStep` inside a physics step.
  float unscaledDelta = 0;
  double now = 0;  // Scaled; the time of the step inside a physics step.
  double unscaledNow = 0;
  double sceneStart = 0;  // `now` when the present scene was built.

  int64_t frame = 0;
  int64_t physicsSteps = 0;
  float stepFraction = 0;  // How far the frame lies past the last physics step, 0..1.
};

inline float DeltaTime() { return Service<Time>().delta; }
inline double GameTime() { return Service<Time>().now; }

// The wall clock.
inline DateTime Now() { return Service<Clock>().Now(); }

// Measures unscaled frame time.
class Stopwatch {
 public:
  void Start() {
    if (!running) startedAt = Service<Time>().unscaledNow;
    running = true;
  }
  void Stop() {
    banked = Seconds();
    running = false;
  }
  void Reset() { *this = {}; }
  void Restart() {
    Reset();
    Start();
  }

  bool IsRunning() const { return running; }
  double Seconds() const { return banked + (running ? Service<Time>().unscaledNow - startedAt : 0); }
  double Milliseconds() const { return Seconds() * 1000; }

 private:
  bool running = false;
  double startedAt = 0;
  double banked = 0;
};

}  // namespace pg
