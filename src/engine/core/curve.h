#pragma once

#include <vector>

namespace pg {

struct Keyframe {
  float time = 0;  // Seconds.
  float value = 0;
  float inTangent = 0;  // Value per second.
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

// Cubic Hermite segments between keys in order of time. Outside the keys it holds the nearest value.
struct Curve {
  std::vector<Keyframe> keys;

  float Evaluate(float time) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  bool operator==(const Curve&) const = default;
};

}  // namespace pg
