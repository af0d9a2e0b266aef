/*
 * Finds the two keys around a time and blends their values and tangents.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace pg {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so the span below is above 0 even where two keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const Keyframe& to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // With flat tangents, 0 to 10 over 2 seconds gives 1.5625 at 0.5 seconds, where t is 0.25.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace pg
