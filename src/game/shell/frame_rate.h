#pragma once

#include <numeric>
#include <vector>

#include "engine/core/time.h"

// For deciding what a device can afford.
namespace pg {

// Adds this frame's rate and keeps about the last 250.
inline void RecordFrameRate(std::vector<float>& fpsValues) {
  constexpr size_t kKept = 250;
  const float frameTime = Service<Time>().unscaledDelta;
  if (frameTime <= 0) return;
  if (fpsValues.size() > kKept) fpsValues.erase(fpsValues.begin());
  fpsValues.push_back(1 / frameTime);
}

inline float MeanFrameRate(const std::vector<float>& fpsValues) {
  if (fpsValues.empty()) return 0;
  return std::accumulate(fpsValues.begin(), fpsValues.end(), 0.f) / static_cast<float>(fpsValues.size());
}

}  // namespace pg
