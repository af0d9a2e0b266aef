/*
 * Works out how long a clip lasts and builds curves by setting the tangents of their keys from
 * neighbouring keys.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace pg {
namespace {

// Keys that share a time give a flat slope rather than a division by zero.
float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

float Clip::Length() const {
  float length = minimumLength;
  for (const ClipTrack& track : tracks) length = std::max(length, track.curve.Duration());
  for (const ClipEvent& event : events) length = std::max(length, event.time);
  return length;
}

Curve LinearCurve(std::vector<Keyframe> keys) {
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
  return {std::move(keys)};
}

Curve SmoothCurve(std::vector<Keyframe> keys) {
  // The end keys keep their tangents. Values 0, 1, 4 at times 0, 1, 2 give the middle key a slope
  // of 2.
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].inTangent = keys[i].outTangent = Slope(keys[i - 1], keys[i + 1]);
  return {std::move(keys)};
}

}  // namespace pg
